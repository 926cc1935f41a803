#pragma once

#include "foundation/const_values.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
inline constexpr Number REQ_REFILL_INFO{10};
inline constexpr Number REQ_REFILL_TOKEN_INFO{59};
}  // namespace LOBBY_MSG_C2S

using CS_REQ_REFILL_INFO = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_REFILL_INFO>;
using CS_REQ_REFILL_TOKEN_INFO = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_REFILL_TOKEN_INFO>;

namespace SendFunctions {

inline void Req_Refill_Info() {
    SendPacket(CS_REQ_REFILL_INFO{});
}

// Only the Korean editions have tokens.
inline void Req_Refill_Token_Info() {
    if (ConstValues::IsKoreanEdition()) SendPacket(CS_REQ_REFILL_TOKEN_INFO{});
}

}  // namespace SendFunctions
}  // namespace zelk
