#pragma once

// The rewards that reach a player at any table.

#include "net/wire/shared_records.h"

namespace zelk {

// A seat has finished a game mission. Only the table knows how many seats it has, so it checks the index.
struct SC_MISSION_REWARD : Reply<Domain::Lobby, 49> {
    uint8_t SeatIndex_{};
    int64_t CurGem_{};
    int64_t AddGem_{};
};
ZELK_RECORD(SC_MISSION_REWARD, 27, SeatIndex_, CurGem_, AddGem_);

struct SC_RST_CHANCE_ITEM_GAME_RESULT : Reply<Domain::Etc, 74> {
    REWARD_INFO Reward_{};
    int32_t CurValue_{};  // chance items left
};
ZELK_RECORD(SC_RST_CHANCE_ITEM_GAME_RESULT, 25, Reward_, CurValue_);

}  // namespace zelk
