#pragma once

// The membership that the player holds, as the server tells it.

#include <cstdint>

#include "foundation/enums/membership_type.h"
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

}  // namespace zelk
