#pragma once

// The membership that the player holds, as the server tells it.

#include <boost/describe/enum.hpp>
#include <cstdint>

#include "foundation/enums/membership_type.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/packet.h"

namespace zelk {

namespace LOBBY_MSG_S2C {
inline constexpr Number MEMBERSHIP_INFO_CHANGE{74};
}  // namespace LOBBY_MSG_S2C

// The class held, NONE for none, and the seconds it still runs. Taken as it comes.
struct SC_MEMBERSHIP_UPDATE : Reply<Domain::Lobby, LOBBY_MSG_S2C::MEMBERSHIP_INFO_CHANGE> {
    uint8_t MemberShip_{};
    int32_t MemberShip_Left_Sec_{};
};
ZELK_RECORD(SC_MEMBERSHIP_UPDATE, 15, MemberShip_, MemberShip_Left_Sec_);

namespace ETC_MSG_C2S {
inline constexpr Number REQ_MEMBERSHIP_TODAY_REWARD{41};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_MEMBERSHIP_TODAY_REWARD{54};
}  // namespace ETC_MSG_S2C

BOOST_DEFINE_FIXED_ENUM_CLASS(MEMBERSHIP_TODAY_REWARD_RESULT, uint8_t, SUCCEED, NOT_MEMBERSHIP, ALREAY_RECEIVE)

// A membership's reward of the day. No screen asks for it, and its reply is dropped unread.
using CS_REQ_MEMBERSHIP_TODAY_REWARD = Request<Domain::Etc, ETC_MSG_C2S::REQ_MEMBERSHIP_TODAY_REWARD>;

struct SC_RST_MEMBERSHIP_TODAY_REWARD : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_MEMBERSHIP_TODAY_REWARD> {
    uint8_t Result_{};
    uint8_t RewardType_{};
};
ZELK_RECORD(SC_RST_MEMBERSHIP_TODAY_REWARD, 12, Result_, RewardType_);

namespace SendFunctions {
inline void ETC_Send_MemberShipTodayReward() {
    SendPacket(CS_REQ_MEMBERSHIP_TODAY_REWARD{});
}
}  // namespace SendFunctions

}  // namespace zelk
