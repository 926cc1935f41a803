#pragma once

#include <cstdint>

namespace zelk {

enum class SCENE_INDEX : uint8_t {
    INTRO,
    LOBBY,
    INGAME_BACCARAT,
    INGAME_BLACKJACK,
    INGAME_POKER,
    INGAME_BADUGI,
    INGAME_HOLDEM,
    INGAME_BLACKJACK_SOLO,
    INGAME_GOSTOP,
    INGAME_DOVOVOR,  // the reel slot machine
};

}  // namespace zelk
