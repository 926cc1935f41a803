#pragma once

// The frames that open, order and keep alive a connection. They have no message number.

#include "net/wire/packet.h"

namespace zelk {

namespace LOGIN_MSG_C2S {
// Reserved for the version check, whose answer `CS_REQ_VERSION_CHECK` carries no number.
inline constexpr Number VERION_CHECK{1};
}  // namespace LOGIN_MSG_C2S

namespace LOGIN_MSG_S2C {
inline constexpr Number CONNECT_OK{1};  // has no route: the client drops it
inline constexpr Number VERION_RESULT{2};
}  // namespace LOGIN_MSG_S2C

// The first message on every connection. `wParam` is the game id on the game connection, else 0.
struct NET_AuthenticationPacket : PacketBase {
    uint32_t dwSrcPID{};
    uint32_t dwTrgPID{};
    uint32_t hSource{};
    uint32_t wParam{};
    uint32_t lParam{};
};
ZELK_RECORD(NET_AuthenticationPacket, 27, dwSrcPID, dwTrgPID, hSource, wParam, lParam);

// The `SubNum_` of a control frame.
enum class ControlOrder : uint8_t { OpenGameConnection = 1, CloseGameConnection = 3 };

// The server's order to open the game connection.
struct CS_SERVER_CONNECTION_DATA : PacketBase2 {
    int32_t IDProcess_{};
    int64_t Address_{};  // The IPv4 octets in order, in the first four bytes.
    uint16_t Port_{};
    uint32_t Data_{};  // The game id.
};
ZELK_RECORD(CS_SERVER_CONNECTION_DATA, 27, IDProcess_, Address_, Port_, Data_);

// The `SubNum_` and the `PacketEnum_` of the server's request for the client's version.
inline constexpr uint8_t kVersionRequest = 1;

// The answer to it: a data frame of the login domain, yet without a request number.
struct CS_REQ_VERSION_CHECK : PacketBase2 {
    Text<128> Version_{};
};
ZELK_RECORD(CS_REQ_VERSION_CHECK, 267, Version_);

enum class VersionResult : uint8_t { Accepted, UpdateRequired, ServerBusy };

// The server's verdict on the version, with which the login begins.
struct SC_RST_VERSION_CHECK : Reply<Domain::Login, LOGIN_MSG_S2C::VERION_RESULT> {
    VersionResult Result_{};
};
ZELK_RECORD(SC_RST_VERSION_CHECK, 11, Result_);

}  // namespace zelk
