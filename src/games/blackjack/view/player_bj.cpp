/*
 * Sorts the cards and chips of one screen position into hands and betting spots. Nodes are matched
 * to array slots by their order in the layout, so that order decides which hand or area a node
 * serves. Cards come in through AddCard, may change hands in Split and are cleared by
 * PushUsingCard, while chip amounts go straight to the area of their spot.
 */
#include "games/blackjack/view/player_bj.h"

#include "engine/core/log.h"
#include "engine/input/collider.h"
#include "games/blackjack/blackjack_table.h"
#include "games/blackjack/view/bet_area_bj.h"
#include "games/blackjack/view/card_places_bj.h"
#include "ui/layout.h"

namespace zelk {
namespace {

using ConstFunctions::BJ_GetCardPos_Ani;

// By Spot.
constexpr std::array kSpotAreas{BET_AREA_BJ::BET,     BET_AREA_BJ::BET,        BET_AREA_BJ::INSURANCE,
                                BET_AREA_BJ::PAIR_PP, BET_AREA_BJ::PAIR_COLOR, BET_AREA_BJ::PAIR_BAR};

}  // namespace

void Player_BJ::awake() {
    const ui::Layout view(node());
    for (int hand = 0; const Ref<Node>& parent : view.findAll("Transform_Hand_")) {
        hands_.at(hand++).Transform_Hand_ = parent;
    }
    for (int spot = 0; const Ref<Node>& area : view.findAll("BetArea_BJ_")) {
        if (const Ref<BoxCollider> collider = area->get<BoxCollider>()) collider->setEnabled(isOwn_);
        // One index picks both the slot and the kind of bet, so the nodes must follow the order of
        // Spot. A seventh node would make at() throw.
        BetArea_BJ_.at(spot) = area->add<BetArea_BJ>(place_, kSpotAreas.at(spot));
        ++spot;
    }
}

void Player_BJ::AddCard(Node& obj, int HandIndex) {
    // An index out of range is ignored here, whereas SetHandPos and Surrender throw on it.
    if (HandIndex >= 0 && HandIndex < std::ssize(hands_)) hands_[HandIndex].add(obj);
}

void Player_BJ::PushUsingCard() {
    for (HandView_BJ& hand : hands_) hand.clear();
}

std::vector<Ref<CardAnimator_BJ>> Player_BJ::Split(int HandIndex, int ScreenIndex) {
    auto& [first, second] = hands_;
    const Ref<Node> moved = first.cardAt(1);
    // Only hand 0 can be split, and only when it has a second card. Otherwise nothing changes and
    // the list comes back empty.
    if (HandIndex != 0 || !moved) return {};

    // Read before the card is added, so it is 0 for an empty hand. If cards are there already,
    // that is logged and the split goes on.
    const int index = static_cast<int>(second.CardList_.size());
    if (index > 0) log::warning("CardList_[NextHandIndex].Count {}", index);
    first.CardList_.erase(first.CardList_.begin() + 1);
    second.add(*moved);

    // At the player's own place both cards are animated; elsewhere only the moved one is.
    if (ScreenIndex == BlackjackTable::kOwnPlace) {
        return {first.play(0, Vec3(0), "BJ_Player_Card_First_Split"),
                second.play(index, Vec3(0), "BJ_Player_Card_Scend_Split")};
    }
    return {second.play(index, BJ_GetCardPos_Ani(ScreenIndex, 0, 0, 1), "BJ_Player_Side_Split")};
}

void Player_BJ::Surrender(int HandIndex, int ScreenIndex, int HandCount) {
    const HandView_BJ& hand = hands_.at(HandIndex);
    hand.play(0, BJ_GetCardPos_Ani(ScreenIndex, HandIndex, 0, HandCount), "BJ_Player_Card_First_Fold");
    hand.play(1, BJ_GetCardPos_Ani(ScreenIndex, HandIndex, 1, HandCount), "BJ_Player_Card_Scend_Fold");
}

void Player_BJ::SetBetChipStack(int HandIndex, int64_t Chips) {
    BetArea_BJ_[HandIndex == 0 ? kBet : kSplitBet]->BetMake(Chips);
}

void Player_BJ::SetInsuracneChipStack(int64_t Chips) {
    BetArea_BJ_[kInsurance]->BetMake(Chips);
}

void Player_BJ::SetPairBetChipStack(int64_t Chips, BET_AREA_BJ area) {
    switch (area) {
        case BET_AREA_BJ::PAIR_COLOR: return BetArea_BJ_[kColourPair]->BetMake(Chips);
        case BET_AREA_BJ::PAIR_BAR: return BetArea_BJ_[kMixedPair]->BetMake(Chips);
        // Any area that is not one of the two above ends up on this spot, so callers should pass
        // pair areas only.
        default: return BetArea_BJ_[kPerfectPair]->BetMake(Chips);
    }
}

void Player_BJ::ClearAllChip() {
    for (const Ref<BetArea_BJ>& area : BetArea_BJ_) area->ClearBet();
}

}  // namespace zelk
