#pragma once

// A paid line for every player: the settings, the request, and the shout as it reaches everyone.
#include <string_view>

#include "foundation/enums/declarations.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
inline constexpr Number REQ_USER_SHOUT{44};
inline constexpr Number REQ_SHOUT_INFO{66};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_USER_SHOUT{56};
inline constexpr Number RESULT_SHOUT_INFO{91};
}  // namespace LOBBY_MSG_S2C

using CS_REQ_SHOUT_INFO = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_SHOUT_INFO>;

// What a shout costs in either money, and how many a day are allowed. A price above 0 is an option.
struct SC_RST_SHOUT_INFO : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_SHOUT_INFO> {
    uint8_t Result_{};  // 1: shouting is on
    REWARD_TYPE UseRewardType1_{};
    int64_t UseRewardValue1_{};
    REWARD_TYPE UseRewardType2_{};
    int64_t UseRewardValue2_{};
    int32_t MaxDailyUseCount_{};
    int32_t CurDailyUseCount_{};
};
ZELK_RECORD(SC_RST_SHOUT_INFO, 37, Result_, UseRewardType1_, UseRewardValue1_, UseRewardType2_, UseRewardValue2_,
            MaxDailyUseCount_, CurDailyUseCount_);

// The older form of the request, without the money; never sent.
struct CS_REQ_USER_SHOUT : Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_USER_SHOUT> {
    Text<64> Message_{};
};
ZELK_RECORD(CS_REQ_USER_SHOUT, 142, Message_);

struct CS_REQ_USER_SHOUT2 : Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_USER_SHOUT> {
    Text<64> Message_{};
    REWARD_TYPE UseRewardType_{};  // CHIP or ZELKPOINT
};
ZELK_RECORD(CS_REQ_USER_SHOUT2, 143, Message_, UseRewardType_);

enum class SHOUT_RESULT : uint8_t { SENT, NOT_ENOUGH_MONEY };

// The answer to the own shout, and any player's shout as it reaches everyone; any result past the two is the day's
// limit.
struct SC_RST_USER_SHOUT : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_USER_SHOUT> {
    uint8_t Result_{};
    int64_t CurChip_{};  // the shouter's balance of RewardType_ after paying
    Text<64> UserID_{};
    Text<32> Nick_{};
    Text<64> Message_{};
    REWARD_TYPE RewardType_{};
    int32_t CurDailyUseCount_{};
};
ZELK_RECORD(SC_RST_USER_SHOUT, 350, Result_, CurChip_, UserID_, Nick_, Message_, RewardType_, CurDailyUseCount_);

namespace SendFunctions {

inline void Send_Req_Shout_Info() {
    SendPacket(CS_REQ_SHOUT_INFO{});
}

void Send_Shout(std::string_view message, REWARD_TYPE UseRewardType);

}  // namespace SendFunctions
}  // namespace zelk
