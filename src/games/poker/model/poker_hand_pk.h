#pragma once

#include <optional>
#include <vector>

#include "games/common/model/poker_hand.h"

namespace zelk {

using PK_RANK = HandClass;

// Seven-card hands: A-2-3-4-5, the "back straight", ranks just below 10-J-Q-K-A, suited or not.
class PokerHand_PK : public PokerHand {
public:
    PokerHand_PK() : PokerHand(AceToFive::SecondBest) {}
};

// The best five of what a hand shows; nothing below four known cards.
inline std::optional<PokerHand_PK> handOf(const std::vector<PlayingCard>& cards) {
    constexpr size_t kFewest = 4;
    PokerHand_PK hand;
    size_t known = 0;
    for (const PlayingCard& card : cards) {
        if (!card.isKnown()) continue;
        hand.PutCard(card);
        ++known;
    }
    if (known < kFewest || !hand.Estimate()) return std::nullopt;
    return hand;
}

}  // namespace zelk
