#pragma once

// The push event: a reward at set times for players who keep push alerts on.

#include <cstdint>

#include "net/route.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
inline constexpr Number REQ_PUSH_EVENT_INFO{75};
inline constexpr Number REQ_PUSH_EVENT_CHECK{76};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_PUSH_EVENT_INFO{102};
inline constexpr Number NOTIFY_PUSH_EVENT_STATUS{103};
}  // namespace LOBBY_MSG_S2C

using CS_REQ_PUSH_EVENT_INFO = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_PUSH_EVENT_INFO>;
using CS_REQ_PUSH_EVENT_CHECK = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_PUSH_EVENT_CHECK>;

// Times are Unix seconds. NextRewardTime_ 0 is now, negative none; RewardType_ 0 is no reward.
struct SC_PUSH_EVENT_INFO : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_PUSH_EVENT_INFO> {
    uint8_t IsUse_{};
    int32_t Days_{};
    int64_t NextRewardTime_{};
    uint8_t RewardType_{};
    int64_t RewardValue_{};
};
ZELK_RECORD(SC_PUSH_EVENT_INFO, 32, IsUse_, Days_, NextRewardTime_, RewardType_, RewardValue_);

// A negative NextRewardTime_ is no payment.
struct SC_NOTIFY_PUSH_EVENT_STATUS : Reply<Domain::Lobby, LOBBY_MSG_S2C::NOTIFY_PUSH_EVENT_STATUS> {
    uint8_t Result_{};
    int64_t NextRewardTime_{};
    uint8_t RewardType_{};
    int64_t RewardValue_{};
    int64_t CurValue_{};
};
ZELK_RECORD(SC_NOTIFY_PUSH_EVENT_STATUS, 36, Result_, NextRewardTime_, RewardType_, RewardValue_, CurValue_);

namespace SendFunctions {
void Send_PushEvent_Info();
void Send_PushEvent_Check();
}  // namespace SendFunctions

RouteTable pushEventRoutes();

}  // namespace zelk
