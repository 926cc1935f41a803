#pragma once

#include <array>

#include "games/blackjack/protocol/blackjack_types.h"
#include "games/blackjack/view/hand_view_bj.h"

namespace zelk {

class BetArea_BJ;

// The hands and the chips at one screen position: a seat's, or a box's at the solo table.
class Player_BJ : public Component {
public:
    // Only the areas of a place that is the player's take touches.
    Player_BJ(int place, bool isOwn) : place_(place), isOwn_(isOwn) {}

    void AddCard(Node& obj, int HandIndex);
    void SetHandPos(int HandIndex, Vec3 pos) { hands_.at(HandIndex).Transform_Hand_->setPosition(pos); }
    void PushUsingCard();
    // Moves the second card to the next hand.
    // Returns the cards that move.
    std::vector<Ref<CardAnimator_BJ>> Split(int HandIndex, int ScreenIndex);
    // Turns the hand's first two cards face down.
    void Surrender(int HandIndex, int ScreenIndex, int HandCount);

    void SetBetChipStack(int HandIndex, int64_t Chips);
    void SetInsuracneChipStack(int64_t Chips);
    void SetPairBetChipStack(int64_t Chips, BET_AREA_BJ area);
    void ClearAllChip();

private:
    // The first two are by hand.
    enum Spot { kBet, kSplitBet, kInsurance, kPerfectPair, kColourPair, kMixedPair, kSpotCount };

    void awake() override;

    const int place_;
    const bool isOwn_;
    std::array<Ref<BetArea_BJ>, kSpotCount> BetArea_BJ_;
    std::array<HandView_BJ, DEFINE_VAL::HAND_COUNT_BJ> hands_;
};

}  // namespace zelk
