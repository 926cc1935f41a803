/*
 * Holds the fixed numbers of the card set, its face names, and the spacing, depth and timing
 * values of the views.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zelk::ConstValues_GS {

// Twelve months of four cards and three bonus cards, so 12 * 4 + 3 = 51.
inline constexpr int TABLE_DECK_CARD_CNT_ = 51;
// Comes right after the last real card. The name table has one more element than this, so an
// identifier is its own index and 0 gives the blank name.
inline constexpr uint8_t BOMB_Identifier_ = 52;

// The names of the face textures and sprites, by card identifier.
inline constexpr std::array<std::string_view, BOMB_Identifier_ + 1> FLOWER_CARD_NAME{
    " ",    "1-1",  "1-2",  "1-3",  "1-4",  "2-1",  "2-2",  "2-3",  "2-4",  "3-1",  "3-2",  "3-3",  "3-4",  "4-1",
    "4-2",  "4-3",  "4-4",  "5-1",  "5-2",  "5-3",  "5-4",  "6-1",  "6-2",  "6-3",  "6-4",  "7-1",  "7-2",  "7-3",
    "7-4",  "8-1",  "8-2",  "8-3",  "8-4",  "9-1",  "9-2",  "9-3",  "9-4",  "10-1", "10-2", "10-3", "10-4", "11-1",
    "11-2", "11-3", "11-4", "12-1", "12-2", "12-3", "12-4", "13-1", "13-2", "13-3", "bomb"};

inline constexpr float HAND_CARD_GAP_X_ = 0.285f;
inline constexpr float TABLE_CARD_GAP_X_ = 0.07f;
inline constexpr float TABLE_CARD_GAP_Y_ = 0.01f;
inline constexpr float TABLE_DECK_CARD_GAP_Y_ = 0.005f;
inline constexpr int TABLE_CARD_DECK_DEPTH_ = 200;
inline constexpr int TABLE_CARD_POSITION_DEPTH_ = 100;
inline constexpr float POPUP_BLENDING_TIME_ = 0.3f;

}  // namespace zelk::ConstValues_GS
