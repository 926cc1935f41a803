/*
 * Places a Blackjack card by adding up fixed steps: the root of its place, a shift for a split
 * hand, a gap for cards after the third and, for a card put down without a clip, its own offset.
 * Both position functions start from rootOf, so dealt and placed cards follow the same row.
 * Nothing is stored here; the angles come from the game's random source.
 */
#include "games/blackjack/view/card_places_bj.h"

#include <algorithm>

#include "engine/core/random.h"
#include "games/blackjack/blackjack_table.h"

namespace zelk::ConstFunctions {
namespace {

using namespace ConstValues;

constexpr int kThirdCard = 2;
constexpr float kRisePerCard = 0.003f;
constexpr float kMostYaw = 2;
constexpr float kRestingTilt = 1;

// The hand's own place, and the steps of the cards after the third.
Vec3 rootOf(int place, int hand, int card, int handCount) {
    Vec3 root = BJ_PLAYER_ANI_ROOT_.at(place);
    if (place != BlackjackTable::kDealerPlace && handCount == DEFINE_VAL::HAND_COUNT_BJ) {
        root += (hand == 0 ? BJ_PLAYER_SPLIT_1_ : BJ_PLAYER_SPLIT_2_).at(place);
    }
    // Index 2 still gives no gap; index 4 gives two, so x moves by 2 * -0.15 = -0.30.
    root.x += fGapCard_BJ_ * static_cast<float>(std::max(card - kThirdCard, 0));
    return root;
}

Vec3 offsetOf(int place, int card, bool isOpen) {
    const int index = std::min(card, kThirdCard);
    if (place != BlackjackTable::kDealerPlace) return BJ_PLAYER_CARD_POS_OPEN_.at(index);
    // The closed table has only two entries, so from the third card on the dealer's offset has to
    // come from the open one.
    return isOpen || index == kThirdCard ? BJ_DEALER_CARD_POS_OPEN_.at(index) : BJ_DEALER_CARD_POS_.at(index);
}

float randomYaw() {
    return gameRandom().range(-kMostYaw, kMostYaw);
}

}  // namespace

Vec3 BJ_GetCardPos_Ani(int ScreenIndex, int HandSeq, int CardSeq, int TotalHand) {
    Vec3 root = rootOf(ScreenIndex, HandSeq, CardSeq, TotalHand);
    if (CardSeq > kThirdCard) root.z += kRisePerCard * static_cast<float>(CardSeq);
    return root;
}

Vec3 BJ_GetCardPos(int ScreenIndex, int HandSeq, int CardSeq, int TotalHand, bool isOpen) {
    return rootOf(ScreenIndex, HandSeq, CardSeq, TotalHand) + offsetOf(ScreenIndex, CardSeq, isOpen);
}

engine::Quat BJ_GetRandomRot_ForAni() {
    return engine::fromEuler({0, randomYaw(), 0});
}

engine::Quat BJ_GetRandomRot_ForPut(float fx) {
    return engine::fromEuler({fx, randomYaw(), kRestingTilt});
}

}  // namespace zelk::ConstFunctions
