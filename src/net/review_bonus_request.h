#pragma once

// The request that the pump sends when the player comes back from writing a review.

#include "net/wire/packet.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
inline constexpr Number REQ_REVIEW_BONUS{24};
}  // namespace LOBBY_MSG_C2S

using CS_REQ_REVIEW_BONUS = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_REVIEW_BONUS>;

}  // namespace zelk
