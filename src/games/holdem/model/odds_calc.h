#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace zelk {

// The win rates that the Hold'em table shows, as percentages. Cards come as text, such as "askd" or "10h2c7s";
// cards that make no sense are logged and rate 0.
class OddsCalc : public Component {
public:
    // Before the flop: 100 for the strongest of the 169 starting hands, 0 for the weakest.
    static float GetScore_PocketHand169TYpe(std::string_view card);

    // From the flop on: the exact chance against one unknown hand.
    static float GetWinRate_Without_Player(std::string_view myCards, std::string_view boardCards);

    // From the flop on: the chance of beating every one of `players` unknown hands, those still in the hand. One is
    // the exact rate above; more are worked out over a fixed sample of deals, the same for the same cards.
    static float GetWinRate_Against_Players(std::string_view myCards, std::string_view boardCards, int players);

    // After an all-in: one rate for each seat. An empty text is a seat without a live hand.
    static std::vector<float> Holdem_OddsCalc(std::span<const std::string> pUserCard, std::string_view pDeadCard,
                                              std::string_view pTableCard);

protected:
    // Logs a known rate as a self-test.
    void start() override;
};

}  // namespace zelk
