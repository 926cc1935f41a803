#pragma once

// The stamp card of the shop.

#include "net/wire/packet.h"

namespace zelk {

namespace STORE_MSG_C2S {
inline constexpr Number REQ_BUY_STAMP_INFO{14};
}  // namespace STORE_MSG_C2S

// Asks for the stamp coupons from a sequence on, and, readdressed, for the stamp card. The client always asks from 0.
struct CS_REQ_BUY_STAMP_LIST : UserOnData {
    int32_t StampSeq_{};
};
ZELK_RECORD(CS_REQ_BUY_STAMP_LIST, 16, StampSeq_);

using CS_REQ_BUY_STAMP_INFO = As<CS_REQ_BUY_STAMP_LIST, Domain::Shop, STORE_MSG_C2S::REQ_BUY_STAMP_INFO>;

}  // namespace zelk
