/*
 * Numbers the states of a socket from -1 to 2.
 */
#pragma once

namespace zelk {

enum class SOCKETSTATE { SOCKET_NONE = -1, SOCKET_DISCONNECTED, SOCKET_CONNECTING, SOCKET_CONNECTED };

}  // namespace zelk
