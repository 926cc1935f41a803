/*
 * Evaluates a hand in two steps: the cards are entered in a grid of numbers by shapes with a count
 * for each number, then the hand classes are tried against that grid from the strongest down. The
 * first check that matches writes the rank and lists the cards it used, and the rest are skipped.
 * Runs within one shape and runs of mixed shapes share one search, which reads either a shape's
 * column or the count column.
 */
#include "games/common/model/poker_hand.h"

namespace zelk {
namespace {

constexpr uint8_t kHandSize = 5;
constexpr uint8_t kDeuce = 2;
constexpr uint8_t kFive = 5;
constexpr uint8_t kKing = PlayingCard::kKing;
constexpr uint8_t kHighAce = PlayingCard::kHighAce;
constexpr std::array<uint8_t, PlayingCard::kShapeCount> kShapesDownward{3, 2, 1, 0};

}  // namespace

void PokerHand::Clear() {
    m_high_rank.Reset();
    m_cards.clear();
    m_cards_use.clear();
    InitCardArray();
}

bool PokerHand::EstimateInHighRule() {
    if (m_cards.empty()) return false;
    // The transfer only adds entries, so the grid must start empty or cards of an earlier
    // evaluation would count again.
    InitCardArray();
    if (!TransferCardToCA()) return false;

    // Cleared only after the transfer has succeeded, so a refused hand keeps its previous list
    // along with its rank.
    m_cards_use.clear();
    PokerHandRank& rank = m_high_rank;
    // The order matters: a weaker check does not rule out a stronger class. Four of a kind, for
    // example, would also pass as three of a kind or one pair.
    return CheckRoyalStaightFlush(rank) || CheckStaightFlush(rank) || CheckFourOfAKind(rank) || CheckFullHouse(rank) ||
           CheckFlush(rank) || CheckStraight(rank) || CheckThreeOfAKind(rank) || CheckTwoPair(rank) ||
           CheckOnePair(rank) || CheckHighCard(rank);
}

bool PokerHand::TransferCardToCA() {
    for (const PlayingCard card : m_cards) {
        if (card.Number_ > kKing || card.Shape_ >= PlayingCard::kShapeCount) return false;
        auto& row = m_cardarray[card.Number_];
        // An empty slot is no card, and the placeholders of face-down cards all look alike.
        if (card.Number_ == 0 || row[card.Shape_] != 0) continue;
        row[card.Shape_] = 1;
        ++row[kCountColumn];
    }
    // Copied after the loop, when the ace's shapes and count are complete. Searches from 14 down
    // to 2 then meet the ace once, as the highest number, while row 1 serves the run from ace to
    // five.
    m_cardarray[kHighAce] = m_cardarray[PlayingCard::kAce];
    return true;
}

bool PokerHand::CheckRoyalStaightFlush(PokerHandRank& rank) {
    for (const uint8_t shape : kShapesDownward) {
        if (!IsSequential(shape, kHighAce)) continue;
        rank = {HandClass::ROYAL_STRAIGHT_FLUSH, kHighAce, shape};
        useRun(shape, kHighAce);
        return true;
    }
    return false;
}

bool PokerHand::CheckStaightFlush(PokerHandRank& rank) {
    // Seven cards hold five of one shape at most once, so the first shape with a run is the only one.
    for (const uint8_t shape : kShapesDownward) {
        const uint8_t top = bestRun(shape);
        if (top == 0) continue;
        // An ace-high run was already taken by the royal check, so the top here is 5 to 13. A back
        // straight is ranked as 14 and so beats a king-high run at 13.
        rank = {HandClass::STRAIGHT_FLUSH, isBackStraight(top) ? kHighAce : top, shape};
        useRun(shape, top);
        return true;
    }
    return false;
}

bool PokerHand::CheckFourOfAKind(PokerHandRank& rank) {
    const uint8_t four = highestWith(4);
    if (four == 0) return false;
    UseCard_Add_OfAKind(four);
    // The kicker is added after the four, which keeps the deciding cards at the front of the used
    // list.
    rank = {HandClass::FOUR_OF_A_KIND, four, useKickers(1, four)[0]};
    return true;
}

bool PokerHand::CheckFullHouse(PokerHandRank& rank) {
    const uint8_t three = highestWith(3);
    if (three == 0) return false;
    // The number of the triple must be excluded, since three shapes also satisfy a search for at
    // least two.
    const uint8_t pair = highestWith(2, three);
    if (pair == 0) return false;
    UseCard_Add_OfAKind(three);
    UseCard_Add_OfAKind(pair);
    rank = {HandClass::FULL_HOUSE, three, pair};
    return true;
}

bool PokerHand::CheckFlush(PokerHandRank& rank) {
    for (const uint8_t shape : kShapesDownward) {
        std::array<uint8_t, kHandSize> numbers{};
        size_t found = 0;
        // Going downward keeps the five highest: A, Q, 9, 7, 4 and 2 of one shape drop the 2.
        for (uint8_t number = kHighAce; number >= kDeuce && found < kHandSize; --number) {
            if (m_cardarray[number][shape] != 0) numbers[found++] = number;
        }
        if (found < kHandSize) continue;
        for (const uint8_t number : numbers) UseCard_Add_One(number, shape);
        rank = {HandClass::FLUSH, numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], shape};
        return true;
    }
    return false;
}

bool PokerHand::CheckStraight(PokerHandRank& rank) {
    const uint8_t top = bestRun(kCountColumn);
    if (top == 0) return false;
    useRun(kCountColumn, top);
    // Both straights that are led by an ace are told apart by their second value.
    if (top == kHighAce) {
        rank = {HandClass::STRAIGHT, kHighAce, kKing, highestShape(kHighAce)};
    } else if (isBackStraight(top)) {
        // With the second value, the order is 14,13 for the ace-high straight, then 14,5 for this
        // one, then 13,0 for the king-high one.
        rank = {HandClass::STRAIGHT, kHighAce, kFive, highestShape(kHighAce)};
    } else {
        rank = {HandClass::STRAIGHT, top, 0, highestShape(top)};
    }
    return true;
}

bool PokerHand::CheckThreeOfAKind(PokerHandRank& rank) {
    const uint8_t three = highestWith(3);
    if (three == 0) return false;
    UseCard_Add_OfAKind(three);
    const auto kickers = useKickers(2, three);
    rank = {HandClass::THREE_OF_A_KIND, three, kickers[0], kickers[1]};
    return true;
}

bool PokerHand::CheckTwoPair(PokerHandRank& rank) {
    const uint8_t higher = highestWith(2);
    // Without a first pair, higher is 0 and excludes nothing, so this search also returns 0 and
    // the check fails.
    const uint8_t lower = highestWith(2, higher);
    if (lower == 0) return false;
    UseCard_Add_OfAKind(higher);
    UseCard_Add_OfAKind(lower);
    // A third pair can supply the kicker: K-K-9-9-4-4-2 gives 13, 9 and then 4, with one of the
    // fours used.
    rank = {HandClass::TWO_PAIR, higher, lower, useKickers(1, higher, lower)[0], highestShape(higher)};
    return true;
}

bool PokerHand::CheckOnePair(PokerHandRank& rank) {
    const uint8_t pair = highestWith(2);
    if (pair == 0) return false;
    UseCard_Add_OfAKind(pair);
    const auto kickers = useKickers(3, pair);
    rank = {HandClass::ONE_PAIR, pair, kickers[0], kickers[1], kickers[2], highestShape(pair)};
    return true;
}

bool PokerHand::CheckHighCard(PokerHandRank& rank) {
    const auto numbers = useKickers(kHandSize);
    // Ends the chain, as it accepts whatever is left. With fewer than five numbers the last places
    // stay 0.
    rank = {HandClass::HIGH_CARD, numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], highestShape(numbers[0])};
    return true;
}

// Whether the column holds the five numbers that end at the top one.
bool PokerHand::IsSequential(uint8_t column, uint8_t top) const {
    // The top must be at least five: a top of 5 reads rows 5 down to 1, where the ace lies low.
    for (int number = top; number > top - kHandSize; --number) {
        if (m_cardarray[number][column] == 0) return false;
    }
    return true;
}

// The top number of the best run of five in a column, or 0.
uint8_t PokerHand::bestRun(uint8_t column) const {
    if (IsSequential(column, kHighAce)) return kHighAce;
    // Must come before the loop, which would prefer a higher top. A-2-3-4-5-6-7 gives 5 under
    // SecondBest but 7 under Lowest, where five is tried last.
    if (aceToFive_ == AceToFive::SecondBest && IsSequential(column, kFive)) return kFive;
    for (uint8_t top = kKing; top >= kFive; --top) {
        if (IsSequential(column, top)) return top;
    }
    return 0;
}

bool PokerHand::isBackStraight(uint8_t top) const {
    return top == kFive && aceToFive_ == AceToFive::SecondBest;
}

// The highest number held in at least so many shapes, or 0.
uint8_t PokerHand::highestWith(uint8_t shapes, uint8_t except) const {
    for (uint8_t number = kHighAce; number >= kDeuce; --number) {
        // The default exception of 0 matches no number, because the search stops at 2.
        if (number != except && shapesHeld(number) >= shapes) return number;
    }
    return 0;
}

uint8_t PokerHand::highestShape(uint8_t number) const {
    for (const uint8_t shape : kShapesDownward) {
        if (m_cardarray[number][shape] != 0) return shape;
    }
    // Also the value of the lowest shape, so the result does not tell whether the number is held.
    return 0;
}

void PokerHand::UseCard_Add_One(uint8_t number, uint8_t shape) {
    // Lets the of-a-kind call go through all shapes and add just those that are held.
    if (m_cardarray[number][shape] == 0) return;
    // Row 14 is internal to the grid; the listed card gets the ace's number 1 back, as it was
    // dealt.
    m_cards_use.push_back({.Shape_ = shape, .Number_ = number == kHighAce ? PlayingCard::kAce : number});
}

void PokerHand::UseCard_Add_One(uint8_t number) {
    for (uint8_t shape = 0; shape < PlayingCard::kShapeCount; ++shape) {
        if (m_cardarray[number][shape] == 0) continue;
        // One card is enough, so a paired number fills a single place in a straight or among the
        // kickers.
        UseCard_Add_One(number, shape);
        return;
    }
}

void PokerHand::UseCard_Add_OfAKind(uint8_t number) {
    for (uint8_t shape = 0; shape < PlayingCard::kShapeCount; ++shape) UseCard_Add_One(number, shape);
}

// Lists a run from its leading card: downward from the top, but upward from the ace of a back straight.
void PokerHand::useRun(uint8_t column, uint8_t top) {
    for (uint8_t step = 0; step < kHandSize; ++step) {
        // A back straight steps 1, 2, 3, 4, 5, while a top of 9 steps 9, 8, 7, 6, 5.
        const uint8_t number = isBackStraight(top) ? PlayingCard::kAce + step : top - step;
        if (column == kCountColumn) {
            UseCard_Add_One(number);
        } else {
            UseCard_Add_One(number, column);
        }
    }
}

// Takes one card of each of the highest other numbers and returns those numbers; a missing one stays 0.
std::array<uint8_t, kHandSize> PokerHand::useKickers(size_t count, uint8_t except, uint8_t alsoExcept) {
    std::array<uint8_t, kHandSize> kickers{};
    size_t found = 0;
    for (uint8_t number = kHighAce; number >= kDeuce && found < count; --number) {
        // Numbers are compared, not cards, so a number held in several shapes yields one kicker.
        if (shapesHeld(number) == 0 || number == except || number == alsoExcept) continue;
        kickers[found++] = number;
        UseCard_Add_One(number);
    }
    return kickers;
}

}  // namespace zelk
