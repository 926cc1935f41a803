#pragma once

#include "foundation/const_values.h"
#include "net/send_functions.h"

namespace zelk {

using CS_REQ_REFILL_INFO = Request<Domain::Lobby, 10>;
using CS_REQ_REFILL_TOKEN_INFO = Request<Domain::Lobby, 59>;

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
