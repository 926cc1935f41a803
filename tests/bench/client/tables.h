#pragma once

#include <string_view>
#include <vector>

#include "foundation/enums/game_type.h"

namespace zelk::bench {

struct MeasuredTable {
    std::string_view name;
    GAME_TYPE game;
    // What a player taps to keep a game going: each in turn, if it is there, over and over.
    std::vector<std::string_view> moves;
};

// A line here puts a table under every limit.
inline const std::vector<MeasuredTable> kTables{
    {"Baccarat", GAME_TYPE::BACCARAT, {"Root_BetArea_/Place_2/Area_Banker", "BTN_Deal"}},
    {"Blackjack", GAME_TYPE::BLACKJACK, {"Player_BJ_1/BetArea_BJ_0", "BTN_Deal", "BTN_Split", "BTN_Stand"}},
    {"BlackjackSolo",
     GAME_TYPE::BLACKJACK_SOLO,
     {"Player_BJ_0/BetArea_BJ_0", "Player_BJ_1/BetArea_BJ_0", "Player_BJ_2/BetArea_BJ_0", "BTN_Deal",
      "BTN_NotUseInsOrEven", "BTN_Split", "BTN_Stand"}},
};

}  // namespace zelk::bench
