#pragma once

// The AdPopcorn offer wall's rewards, which the player asks the server to look for.

#include <cstdint>

#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/packet.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
inline constexpr Number REQ_ADPOPCORN{50};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_ADPOPCORN{66};
}  // namespace LOBBY_MSG_S2C

using CS_REQ_ADPOPCORN = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_ADPOPCORN>;

// Result_ 0 when something was found: what the wall gave in chips and gems, and the balances after it.
struct SC_RST_ADPOPCORN : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_ADPOPCORN> {
    uint8_t Result_{};
    int64_t GetChip_{};
    int64_t ResultChip_{};
    int64_t GetGem_{};
    int64_t ResultGem_{};
};
ZELK_RECORD_FIELDS(SC_RST_ADPOPCORN, Result_, GetChip_, ResultChip_, GetGem_, ResultGem_);

namespace SendFunctions {

inline void Send_Req_AddPopcorn() {
    SendPacket(CS_REQ_ADPOPCORN{});
}

}  // namespace SendFunctions
}  // namespace zelk
