#pragma once

// The places that code needs to know. They belong with the camera of content/layouts/table/stage.xml and with the
// clips that tools/tables/make_baccarat.py writes.

#include <array>

#include "engine/core/math.h"

namespace zelk::ConstValues {

// Where each card lies, by CARD_POSITION.
inline constexpr std::array<Vec3, 6> CARD_DOWN_POS_{{
    {1.35074f, 0.00415f, -2.45956f},
    {-0.44755f, 0.00415f, -2.45956f},
    {0.52535f, 0.00415f, -2.45956f},
    {-1.27294f, 0.00415f, -2.45956f},
    {0.67105f, 0.00415f, -1.36983f},
    {-0.64217f, 0.00415f, -1.36983f},
}};

// Where a side's first, second and third card are held up to be opened.
inline constexpr std::array<Vec3, 3> CARD_UP_PLAYER_POS_{{
    {0.85f, 8.32f, 4.435f},
    {-0.85f, 8.32f, 4.435f},
    {0, 8.32f, 4.435f},
}};
inline constexpr std::array<Vec3, 3> CARD_UP_BANKER_POS_ = CARD_UP_PLAYER_POS_;

// Euler angles: held up with its back to the player, held up with its face to the player, and lying face down.
inline constexpr Vec3 CARD_UP_ROT_{32, 0, 180};
inline constexpr Vec3 CARD_OPEN_ROT_{32, 0, 0};
inline constexpr Vec3 CARD_DOWN_ROT_{0, 0, 180};

inline constexpr Vec3 DRIVER_BUTTON_HIDE_POS{500, 900, 0};

// The hand that shows how to open a first, second and third card.
inline constexpr std::array<Vec3, 3> DRAG_OPEN_HAND_MOVE_START_POS_{{{-437, -332, 0}, {220, -332, 0}, {-90, -332, 0}}};
inline constexpr Vec3 DRAG_OPEN_HAND_MOVE_DISTANCE_{270, 0, 0};
inline constexpr std::array<Vec3, 3> SQUEEZE_OPEN_HAND_MOVE_START_POS_{
    {{-207, -332, 0}, {450, -332, 0}, {140, -332, 0}}};
inline constexpr Vec3 SQUEEZE_OPEN_HAND_MOVE_DISTANCE_{0, 300, 0};

}  // namespace zelk::ConstValues
