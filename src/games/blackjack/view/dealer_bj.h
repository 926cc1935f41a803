#pragma once

#include <vector>

#include "games/blackjack/view/hand_view_bj.h"

namespace zelk {

// The dealer's cards on the felt. The first is the hole card.
class Dealer_BJ : public Component {
public:
    void AddDealerCard(Node& obj) { hand_.add(obj); }
    // Empty past the last card.
    Ref<Node> GetCard(int CardIndex) const { return hand_.cardAt(CardIndex); }
    void PushUsingCard() { hand_.clear(); }
    // Turns the hole card up and lays the first two side by side, and returns them.
    std::vector<Ref<CardAnimator_BJ>> OpenCard();

private:
    void awake() override { hand_.Transform_Hand_ = node().find("Transform_Hand_0"); }

    HandView_BJ hand_;
};

}  // namespace zelk
