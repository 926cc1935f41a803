/*
 * Works out what a turn would move while leaving the floor as it is: each card is matched with its
 * month's floor cards, and the outcome adds up in taken, laid and junkOwed.
 */
#include "games/gostop_engine/capture.h"

#include "games/gostop_engine/card_lists.h"

namespace zelk {
namespace {

constexpr std::size_t kPileSize = 3;
constexpr int kJunkForPile = 1;
constexpr int kJunkForOwnPile = 2;

}  // namespace

bool needsChoice(const FlowerCards& floorCards) {
    // A pile of three goes whole and a lone card leaves no choice, so only a pair can raise the
    // question.
    if (floorCards.size() != 2) return false;
    return floorCards[0].Attribution_ != floorCards[1].Attribution_ || floorCards[0].Score_ != floorCards[1].Score_;
}

void Capture::take(std::span<const FLOWER_CARD> cards) {
    card_lists::append(taken, cards);
}

void Capture::meet(const FLOWER_CARD& card, std::span<const FLOWER_CARD> bonusAhead,
                   std::span<const FLOWER_CARD> bonusBehind) {
    const std::span<const FLOWER_CARD> floorCards = floor_.Get_Same_Number(card.Number_);
    const bool isPile = floorCards.size() == kPileSize;

    take(bonusAhead);
    if (floorCards.empty()) {
        laid.push_back(card);
    } else {
        take(card);
        take(isPile ? floorCards : floorCards.first(1));
    }
    take(bonusBehind);

    if (!isPile) return;
    // Stuck bonus cards lie in the BONUS slot, not with the month, so they are fetched apart.
    take(floor_.Find_Belong_Bonus(card.Number_));
    // Two for a ppeok this seat made itself, one for any other, kNobody included.
    junkOwed += floor_.WhoMade_Fuck(card.Number_) == seatIndex_ ? kJunkForOwnPile : kJunkForPile;
}

void Capture::meetTurned(std::span<const FLOWER_CARD> turned) {
    // Needs a non-empty list whose last card is the month card.
    meet(turned.back(), turnedBonusCards(turned));
}

}  // namespace zelk
