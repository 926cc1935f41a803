#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/common/model/poker_hand_rank.h"
#include "games/common/protocol/playing_card.h"

namespace zelk {

// Finds and names the best five-card hand among up to seven cards. The server decides who wins; this is for display.
class PokerHand {
public:
    void PutCard(PlayingCard card) { m_cards.push_back(card); }
    void Clear();

    // False, with the rank untouched, for an empty hand or one that holds a hidden or impossible card.
    bool Estimate() { return EstimateInHighRule(); }

    // The name of the last hand evaluated, in the player's language.
    std::string GetJokboString() const;
    static std::string GetCardNumberString(uint8_t number) { return std::string(cardNumberText(number)); }

    const std::vector<PlayingCard>& card_list() const { return m_cards; }
    // The cards that make the hand, the deciding ones first.
    const std::vector<PlayingCard>& card_use_list() const { return m_cards_use; }

    PokerHandRank m_high_rank;

protected:
    // Where A-2-3-4-5 stands among the straights: the one rule in which the games differ.
    enum class AceToFive { Lowest, SecondBest };

    explicit PokerHand(AceToFive aceToFive) : aceToFive_(aceToFive) {}

    uint8_t shapesHeld(uint8_t number) const { return m_cardarray[number][kCountColumn]; }
    uint8_t highestShape(uint8_t number) const;

    std::vector<PlayingCard> m_cards;

private:
    static constexpr uint8_t kCountColumn = PlayingCard::kShapeCount;

    bool EstimateInHighRule();
    void InitCardArray() { m_cardarray = {}; }
    bool TransferCardToCA();

    // Each check writes the rank and the used cards only when it finds its class.
    bool CheckRoyalStaightFlush(PokerHandRank& rank);
    bool CheckStaightFlush(PokerHandRank& rank);
    bool CheckFourOfAKind(PokerHandRank& rank);
    bool CheckFullHouse(PokerHandRank& rank);
    bool CheckFlush(PokerHandRank& rank);
    bool CheckStraight(PokerHandRank& rank);
    bool CheckThreeOfAKind(PokerHandRank& rank);
    bool CheckTwoPair(PokerHandRank& rank);
    bool CheckOnePair(PokerHandRank& rank);
    bool CheckHighCard(PokerHandRank& rank);

    bool IsSequential(uint8_t column, uint8_t top) const;
    uint8_t bestRun(uint8_t column) const;
    bool isBackStraight(uint8_t top) const;
    uint8_t highestWith(uint8_t shapes, uint8_t except = 0) const;

    void UseCard_Add_One(uint8_t number, uint8_t shape);
    void UseCard_Add_One(uint8_t number);
    void UseCard_Add_OfAKind(uint8_t number);
    void useRun(uint8_t column, uint8_t top);
    std::array<uint8_t, 5> useKickers(size_t count, uint8_t except = 0, uint8_t alsoExcept = 0);

    AceToFive aceToFive_;
    // A row for each number, with the ace in rows 1 and 14; a column for each shape, and a last one that counts them.
    std::array<std::array<uint8_t, kCountColumn + 1>, PlayingCard::kHighAce + 1> m_cardarray{};
    std::vector<PlayingCard> m_cards_use;
};

}  // namespace zelk
