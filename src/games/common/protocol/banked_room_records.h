#pragma once

// What the Baccarat and Blackjack lobbies have in common.

#include "foundation/enums/declarations.h"
#include "games/common/protocol/banked_table_records.h"
#include "games/common/protocol/table_list_records.h"

namespace zelk::banked {

// A level of stakes.
struct Room {
    GAME_TYPE GameType_{};
    uint8_t Type_{};      // the key by which tables and entry requests name the room
    int64_t MinMoney_{};  // to sit down
    int64_t MaxMoney_{};
    std::array<int64_t, DEFINE_VAL::TABLE_CHIP_KIND_COUNT> BetChipValues_{};  // 0 leaves that wallet place empty
    AreaAmounts MinBets_{};
    AreaAmounts MaxBets_{};
};
ZELK_RECORD_FIELDS(Room, GameType_, Type_, MinMoney_, MaxMoney_, BetChipValues_, MinBets_, MaxBets_);

// Asks for the results of a table's current shoe.
struct ScoreboardRequest : UserOnData {
    uint16_t TableIndex_{};
};
ZELK_RECORD(ScoreboardRequest, 14, TableIndex_);

}  // namespace zelk::banked
