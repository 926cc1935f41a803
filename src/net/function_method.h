/*
 * Declares the request for the server's feature switches, the record that answers it and the route
 * that brings the answer in.
 */
#pragma once

#include "net/route.h"
#include "net/wire/packet.h"

namespace zelk {

namespace ETC2_MSG_C2S {
inline constexpr Number REQ_FUNCTION_METHOD{1};
}  // namespace ETC2_MSG_C2S

namespace ETC2_MSG_S2C {
// Requests and replies are numbered separately: here the request is 1 and its reply 0 in the same
// domain.
inline constexpr Number RESULT_FUNCTION_METHOD{0};
}  // namespace ETC2_MSG_S2C

using CS_REQ_FUNCTION_METHOD = Request<Domain::Etc2, ETC2_MSG_C2S::REQ_FUNCTION_METHOD>;

// The server's feature switches, indexed by FUNCTION_METHOD_TYPE.
struct SC_FUNCTION_METHOD : Reply<Domain::Etc2, ETC2_MSG_S2C::RESULT_FUNCTION_METHOD> {
    std::array<uint8_t, 100> Method_{};
};
ZELK_RECORD(SC_FUNCTION_METHOD, 110, Method_);

RouteTable functionMethodRoutes();

namespace SendFunctions {
void ETC2_Send_FunctionMethod();
}

}  // namespace zelk
