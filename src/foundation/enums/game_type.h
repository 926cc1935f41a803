#pragma once

#include <cstdint>

#include "foundation/enums/declarations.h"

namespace zelk {

enum class GAME_TYPE : uint8_t { BACCARAT, BLACKJACK, POKER, BADUGI, HOLDEM, BLACKJACK_SOLO, GOSTOP, SLOT, COUNT };

}  // namespace zelk
