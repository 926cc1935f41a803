#pragma once

#include "games/common/model/poker_hand.h"

namespace zelk {

using PK_RANK = HandClass;

// Seven-card hands: A-2-3-4-5, the "back straight", ranks just below 10-J-Q-K-A, suited or not.
class PokerHand_PK : public PokerHand {
public:
    PokerHand_PK() : PokerHand(AceToFive::SecondBest) {}
};

}  // namespace zelk
