#pragma once

#include <cstdint>

namespace zelk {

// Layers of nodes. A table's camera takes GAME_MAIN; whatever no camera takes is drawn as interface.
enum class GAME_LAYER : uint8_t {
    LOBBY_UI = 1,
    INGAME_UI = 2,
    GAME_MAIN = 8,
    BASE_UI = 10,
    ANIMATION_UI,
    UPPER_UI,
    CARD_UI,
    SQUEEZECARD,
    POPUP_LAYER,
};

}  // namespace zelk
