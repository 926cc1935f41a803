#pragma once

#include <cstdint>

#include "games/common/model/poker_hand.h"

namespace zelk {

// Hold'em hands: two hole cards and the board. A-2-3-4-5 is the lowest straight.
class PokerHand_HD : public PokerHand {
public:
    PokerHand_HD() : PokerHand(AceToFive::Lowest) {}

    int CountCards() const { return static_cast<int>(m_cards.size()); }
    static bool IsSame(PlayingCard t, PlayingCard q) { return t == q; }
    // The position of the first such card, or -1.
    int FindCard(PlayingCard card) const;

    // These expect a position in the hand.
    PlayingCard GetCard(uint8_t pos) const { return m_cards.at(pos); }
    void ChangeCard(PlayingCard card, uint8_t pos) { m_cards.at(pos) = card; }

    // These refuse any other.
    bool GetCard(uint8_t pos, PlayingCard& card) const;
    bool SwapCard(uint8_t pos1, uint8_t pos2);
    void DelCard(uint8_t pos);
    void DelCard(PlayingCard card);

    HandClass GetHighRank() const { return m_high_rank.m_major_rank; }
    // The number that leads the hand's name.
    int GetJokboTop() const { return GetHighRank() < HandClass::COUNT ? m_high_rank.m_minor_rank1 : 0; }

    // Reads the last evaluated cards as a high card with the ace low; false when there are none.
    bool CheckHighCardInLowRule(PokerHandRank& rank) const;
};

}  // namespace zelk
