#pragma once

#include <cstdint>

namespace zelk {

// Which table the player is at, as the enter reply told it.
struct EnteredTable {
    uint8_t MinMaxType_ = 0;  // the room type
    int32_t TableIndex_ = 0;
    uint8_t IsMultiPlay_ = 0;
};

}  // namespace zelk
