/*
 * Counts a hand, decides which moves it allows and adds to its stakes. CalNumber_Until works a
 * total out from the cards at each call, so nothing has to be kept in step when a card is added or
 * removed. Blackjack, hit and score are all judged by the hand's total.
 */
#include "games/blackjack/model/bj_hand.h"

#include <algorithm>

#include "foundation/saturating.h"

namespace zelk {
namespace {

constexpr int kFirstDealCards = 2;
constexpr int kCourtValue = 10;
constexpr int kSoftAceBonus = 10;

int lowValue(GAMECARD_BJ card) {
    return std::min<int>(card.Number_, kCourtValue);
}

}  // namespace

void BJ_Hand::addCards(std::span<const GAMECARD_BJ> slots) {
    for (const GAMECARD_BJ card : dealtCards(slots)) AddCard(card);
}

void BJ_Hand::RemoveCard(int index) {
    if (index >= 0 && index < CardCount()) GameCards_.erase(GameCards_.begin() + index);
}

int BJ_Hand::CalNumber_Until(int lastIndex) const {
    // An index of -1 or less counts no card and gives 0; one past the end counts the whole hand.
    const int count = std::clamp(lastIndex, -1, CardCount() - 1) + 1;
    int total = 0;
    bool hasAce = false;
    for (const GAMECARD_BJ card : dealtCards(std::span(GameCards_).first(count))) {
        total += lowValue(card);
        hasAce = hasAce || card.Number_ == GAMECARD_BJ::kAce;
    }
    // Ace and 7 make 8, then 18; with a 9 added they stay at 17, since 27 is too much.
    return hasAce && total + kSoftAceBonus <= kBestTotal ? total + kSoftAceBonus : total;
}

bool BJ_Hand::IsBlackJack() const {
    return !isSplit_ && CardCount() == kFirstDealCards && CalNumber() == kBestTotal;
}

uint8_t BJ_Hand::score() const {
    const bool natural = CardCount() == kFirstDealCards && CalNumber() == kBestTotal;
    return natural ? GAME_HISTORY_BJ::kBlackjack : static_cast<uint8_t>(CalNumber());
}

bool BJ_Hand::IsPossible_DobleDown() const {
    return CardCount() <= kFirstDealCards;
}

bool BJ_Hand::IsPossible_Split() const {
    // Values are compared, not ranks, so a ten and a king may be split.
    return CardCount() == kFirstDealCards && lowValue(GameCards_[0]) == lowValue(GameCards_[1]);
}

bool BJ_Hand::IsPossble_Hit() const {
    const bool inPlay = HAND_STATE_BJ_ == HAND_STATE_BJ::ACTION || HAND_STATE_BJ_ == HAND_STATE_BJ::WAIT_ACTION;
    return inPlay && CalNumber() < kBestTotal;
}

int64_t BJ_Hand::Add_BetChip(BET_AREA_BJ area, int64_t amount) {
    // The sum saturates first, so it cannot overflow before it is clamped.
    const int64_t stake = saturatingAdd(Get_BetChip(area), amount);
    return Set_BetChip(area, std::clamp(stake, -banked::kLargestAmount, banked::kLargestAmount));
}

}  // namespace zelk
