#pragma once

#include <array>
#include <string_view>

namespace zelk {

// The scene of each card game, by GAME_TYPE.
inline constexpr std::array<std::string_view, 7> kTableScenes{
    "GameTable",        "GameTableBlackJack",      "GameTable_Poker", "GameTable_Badugi",
    "GameTable_Holdem", "GameTableBlackJack_SOLO", "GameTable_GoStop"};

}  // namespace zelk
