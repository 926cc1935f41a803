#pragma once

// The rewards that reach a player at any table.

#include "net/wire/message_id.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace LOBBY_MSG_S2C {
inline constexpr Number MISSION_REWARD{49};
}  // namespace LOBBY_MSG_S2C

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_CHANCE_ITEM_GAME_RESULT{74};
}  // namespace ETC_MSG_S2C

// A seat has finished a game mission. Only the table knows how many seats it has, so it checks the index.
struct SC_MISSION_REWARD : Reply<Domain::Lobby, LOBBY_MSG_S2C::MISSION_REWARD> {
    uint8_t SeatIndex_{};
    int64_t CurGem_{};
    int64_t AddGem_{};
};
ZELK_RECORD_FIELDS(SC_MISSION_REWARD, SeatIndex_, CurGem_, AddGem_);

struct SC_RST_CHANCE_ITEM_GAME_RESULT : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_CHANCE_ITEM_GAME_RESULT> {
    REWARD_INFO Reward_{};
    int32_t CurValue_{};  // chance items left
};
ZELK_RECORD(SC_RST_CHANCE_ITEM_GAME_RESULT, 25, Reward_, CurValue_);

}  // namespace zelk
