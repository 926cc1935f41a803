/*
 * Fixes the sizes of the Go-Stop table at compile time, for the arrays in records and models and
 * for the range checks on replies.
 */
#pragma once

namespace zelk::DEFINE_VAL {

inline constexpr int GOSTOP_SEAT_COUNT = 2;
inline constexpr int GOSTOP_HAND_CARD_COUNT = 10;
inline constexpr int GOSTOP_BOARD_CARD_COUNT = 8;
inline constexpr int GOSTOP_BOARD_CARD_MAX = 20;
inline constexpr int GOSTOP_BASE_CARD_COUNT = 48;
inline constexpr int GOSTOP_BONUS_CARD_COUNT = 4;
inline constexpr int GOSTOP_DRAW_CARD_MAX = 3;
inline constexpr int GOSTOP_SHAKE_COUNT = 4;
inline constexpr int GOSTOP_CHOOSE_CARD_COUNT = 4;
inline constexpr int GOSTOP_CARD_SHAPE_COUNT = 4;
inline constexpr int GOSTOP_MISSION_CARD_COUNT = 5;
inline constexpr int GOSTOP_MISSION_COUNT = 12;
// Sizes FiguresBy for both the score and the multiply enumeration. In each, TOTAL is 10 and COUNT
// is 11, so every member is a valid index.
inline constexpr int GOSTOP_SCORE_COUNT = 12;
inline constexpr int GOSTOP_SLOT_COUNT = 12;
inline constexpr int GOSTOP_SLOT_CARD_COUNT = 8;
inline constexpr int GOSTOP_PLAYING_CARD_COUNT = 8;
inline constexpr int GOSTOP_STOP_SCORE = 7;

}  // namespace zelk::DEFINE_VAL
