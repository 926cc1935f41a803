#pragma once

#include <cstdint>

namespace zelk {

// How a Baccarat card is turned over.
enum class CARD_OPEN_TYPE : uint8_t { NONE, AUTO, SLIDE, SQUEEZE };

}  // namespace zelk
