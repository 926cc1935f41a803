#pragma once

#include <string_view>
#include <vector>

#include "engine/core/node.h"

namespace zelk {

class CardAnimator_BJ;

// The card objects of one hand, a player's or the dealer's, in dealing order.
struct HandView_BJ {
    void add(Node& card);
    // Empty past the last card.
    Ref<Node> cardAt(int index) const;
    // Does nothing without that card, and returns it: its owner may just have left.
    Ref<CardAnimator_BJ> play(int index, Vec3 root, std::string_view clip) const;
    // Returns the cards to their pool.
    void clear();

    // The cards' parent. Moving it moves the whole hand.
    Ref<Node> Transform_Hand_;
    std::vector<Ref<Node>> CardList_;
};

}  // namespace zelk
