#pragma once

#include <cstdint>
#include <map>

#include "foundation/base_singleton.h"
#include "foundation/enums/card_open_type.h"
#include "foundation/enums/declarations.h"
#include "foundation/enums/reward_type.h"

namespace zelk {

// What the lobby knows of a table of any game.
struct ListedTable {
    int32_t TableIndex_ = 0;
    int32_t RoomType_ = 0;
    int32_t PlayerCount_ = 0;
    uint8_t SpeedType_ = 0;  // for Blackjack, the number of decks
};

// A Baccarat table.
struct TableDataInfo : ListedTable {
    CARD_OPEN_TYPE OpenType_ = CARD_OPEN_TYPE::NONE;
    uint8_t Super6_ = 0;
};

// A table of the poker family, which plays for chips or for tokens.
struct StakedTable : ListedTable {
    int64_t BetLimit_ = 0;
    REWARD_TYPE RewardType_ = REWARD_TYPE::CHIP;
};

using TableDataInfo_BJ = ListedTable;
using TableDataInfo_PK = StakedTable;
using TableDataInfo_BD = StakedTable;

struct TableDataInfo_HD : StakedTable {
    uint8_t Player_ = 9;  // seats: 6 or 9
};

// The open tables of every game, in the order of their indexes. A later reply replaces a table; none is ever removed.
class TableListManager : public BaseSingleton<TableListManager> {
public:
    template <class Table>
    using Tables = std::map<int, Table>;

    void AddTable_BC(const TableDataInfo& table) { TableList_[table.TableIndex_] = table; }
    void AddTable_BJ(const TableDataInfo_BJ& table) { TableList_BJ_[table.TableIndex_] = table; }
    // A table that plays for neither chips nor tokens is dropped.
    void AddTable_PK(const TableDataInfo_PK& table);
    void AddTable_BD(const TableDataInfo_BD& table);
    void AddTable_HD(const TableDataInfo_HD& table);

    // Null for a table that is not listed. The poker family is looked up in the money that the player has chosen.
    TableDataInfo* FindTable_BC(int TableIndex);
    TableDataInfo_BJ* FindTable_BJ(int TableIndex);
    TableDataInfo_PK* FindTable_PK(int TableIndex);
    TableDataInfo_BD* FindTable_BD(int TableIndex);
    TableDataInfo_HD* FindTable_HD(int TableIndex);
    ListedTable* findTable(GAME_TYPE game, int TableIndex);

    Tables<TableDataInfo> TableList_;
    Tables<TableDataInfo_BJ> TableList_BJ_;
    Tables<TableDataInfo_PK> TableList_PK_;
    Tables<TableDataInfo_BD> TableList_BD_;
    Tables<TableDataInfo_HD> TableList_HD_;
    Tables<TableDataInfo_PK> TableList_PK_Token_;
    Tables<TableDataInfo_BD> TableList_BD_Token_;
    Tables<TableDataInfo_HD> TableList_HD_Token_;
};

}  // namespace zelk
