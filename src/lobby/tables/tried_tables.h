#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "foundation/base_singleton.h"
#include "foundation/enums/declarations.h"
#include "lobby/tables/table_chooser.h"

namespace zelk {

// The tables of each poker game that the player has just been seated at, so that a change of table finds a new one.
class TriedTables : public BaseSingleton<TriedTables> {
public:
    // Another room, or an empty table, begins the list anew.
    void Rem_InTableIndex(GAME_TYPE game, const TableSummary& table) {
        Tried& tried = games_[game];
        if (tried.roomType != table.RoomType_ || table.PlayerCount_ == 0) tried = {table.RoomType_, {}};
        if (std::ranges::count(tried.indexes, table.TableIndex_) == 0) tried.indexes.push_back(table.TableIndex_);
    }

    // Oldest first.
    std::vector<int>& indexes(GAME_TYPE game) { return games_[game].indexes; }

private:
    struct Tried {
        int roomType = 0;
        std::vector<int> indexes;
    };

    std::map<GAME_TYPE, Tried> games_;
};

}  // namespace zelk
