#pragma once

#include <cstdint>

namespace zelk {

enum class CARD_SHAPE : uint8_t { SPADE, DIAMOND, HEART, CLOVER, COUNT };

}  // namespace zelk
