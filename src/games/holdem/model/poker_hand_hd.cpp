/*
 * Looks up and edits the cards of a Hold'em hand directly in the inherited m_cards, and can read
 * the hand as a high card with the ace low. Positions are checked against CountCards(), so a bad
 * one changes nothing.
 */
#include "games/holdem/model/poker_hand_hd.h"

#include <algorithm>
#include <utility>

namespace zelk {

int PokerHand_HD::FindCard(PlayingCard card) const {
    const auto found = std::ranges::find_if(m_cards, [card](PlayingCard held) { return IsSame(held, card); });
    return found == m_cards.end() ? -1 : static_cast<int>(found - m_cards.begin());
}

bool PokerHand_HD::GetCard(uint8_t pos, PlayingCard& card) const {
    if (pos >= CountCards()) return false;
    card = m_cards[pos];
    return true;
}

bool PokerHand_HD::SwapCard(uint8_t pos1, uint8_t pos2) {
    if (pos1 >= CountCards() || pos2 >= CountCards()) return false;
    std::swap(m_cards[pos1], m_cards[pos2]);
    return true;
}

void PokerHand_HD::DelCard(uint8_t pos) {
    // The cards after it move down one place, so positions noted earlier may now point to other
    // cards.
    if (pos < CountCards()) m_cards.erase(m_cards.begin() + pos);
}

void PokerHand_HD::DelCard(PlayingCard card) {
    // If the card is held twice, the first copy goes; if it is not held, nothing changes.
    const int pos = FindCard(card);
    if (pos >= 0) DelCard(static_cast<uint8_t>(pos));
}

bool PokerHand_HD::CheckHighCardInLowRule(PokerHandRank& rank) const {
    const auto heldBelow = [this](uint8_t limit) {
        // The search starts just under the limit, so passing kHighAce skips the ace's high number.
        // A result of 0 means no card is held below.
        uint8_t number = limit - 1;
        while (number != 0 && shapesHeld(number) == 0) --number;
        return number;
    };
    const uint8_t highest = heldBelow(PlayingCard::kHighAce);
    if (highest == 0) return false;
    rank = {HandClass::HIGH_CARD, highest, heldBelow(highest), highestShape(highest)};
    return true;
}

}  // namespace zelk
