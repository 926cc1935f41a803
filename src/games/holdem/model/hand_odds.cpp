#include "games/holdem/model/hand_odds.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace zelk::odds {
namespace {

constexpr int kFlushSize = 5;
constexpr int kClassShift = 2 * kRankCount;

// Sets of equally many ranks compare as numbers just as poker compares them: highest card first.
constexpr HandValue makeValue(HandClass handClass, Ranks leading, Ranks kickers = 0) {
    return static_cast<HandValue>(handClass) << kClassShift | leading << kRankCount | kickers;
}

template <int Count>
constexpr Ranks highest(Ranks ranks) {
    const Ranks top = std::bit_floor(ranks);
    if constexpr (Count == 1) {
        return top;
    } else {
        return top | highest<Count - 1>(ranks ^ top);
    }
}

// One bit that grows with the height of the best straight; 0 without one.
constexpr Ranks bestStraight(Ranks ranks) {
    const Ranks withLowAce = ranks << 1 | ranks >> (kRankCount - 1);
    return highest<1>(withLowAce & withLowAce >> 1 & withLowAce >> 2 & withLowAce >> 3 & withLowAce >> 4);
}

// The value of a hand if there were no flushes.
HandValue evaluateRanks(CardSet cards) {
    const Ranks s = ranksIn(cards, 0);
    const Ranks d = ranksIn(cards, 1);
    const Ranks h = ranksIn(cards, 2);
    const Ranks c = ranksIn(cards, 3);
    const Ranks held = s | d | h | c;
    const Ranks twoOrMore = (s & d) | (h & c) | ((s | d) & (h | c));
    const Ranks threeOrMore = (s & d & (h | c)) | (h & c & (s | d));
    const Ranks four = s & d & h & c;

    if (four != 0) return makeValue(HandClass::FOUR_OF_A_KIND, four, highest<1>(held ^ four));
    const Ranks three = highest<1>(threeOrMore);
    if (three != 0 && twoOrMore != three) return makeValue(HandClass::FULL_HOUSE, three, highest<1>(twoOrMore ^ three));
    if (const Ranks straight = bestStraight(held)) return makeValue(HandClass::STRAIGHT, straight);
    if (three != 0) return makeValue(HandClass::THREE_OF_A_KIND, three, highest<2>(held ^ three));
    if (twoOrMore == 0) return makeValue(HandClass::HIGH_CARD, highest<5>(held));
    if (std::has_single_bit(twoOrMore)) return makeValue(HandClass::ONE_PAIR, twoOrMore, highest<3>(held ^ twoOrMore));
    const Ranks pairs = highest<2>(twoOrMore);
    return makeValue(HandClass::TWO_PAIR, pairs, highest<1>(held ^ pairs));
}

enum class Suits { Ignored, Counted };

HandValue evaluate(CardSet cards, Suits suits) {
    return suits == Suits::Counted ? odds::evaluate(cards) : evaluateRanks(cards);
}

// Visits one draw for each choice of ranks, with the number of draws that differ from it in their suits alone.
template <class Visit>
void forEachDrawByRank(CardSet deck, int count, const Visit& visit, CardSet drawn = 0, int64_t weight = 1,
                       int firstRank = 0) {
    if (count == 0) {
        visit(drawn, weight);
        return;
    }
    for (int rank = firstRank; rank < kRankCount; ++rank) {
        CardSet left = deck & kDeuces << rank;
        const int available = std::popcount(left);
        CardSet taken = 0;
        int ways = 1;
        for (int size = 1; size <= std::min(available, count); ++size) {
            taken |= lowestCard(left);
            left &= ~taken;
            ways = ways * (available - size + 1) / size;
            forEachDrawByRank(deck, count - size, visit, drawn | taken, weight * ways, rank + 1);
        }
    }
}

// How many more cards of each suit it takes before anybody can have a flush.
using FlushNeeds = std::array<int, kSuitCount>;

FlushNeeds needsOf(CardSet cards, int unseenCards = 0) {
    FlushNeeds needs{};
    for (int suit = 0; suit < kSuitCount; ++suit) {
        needs[suit] = std::max(0, kFlushSize - unseenCards - std::popcount(ranksIn(cards, suit)));
    }
    return needs;
}

// Stands in for every draw of `count` cards with far fewer weighted ones. All draws are first counted by rank alone.
// Those that can make a flush, which is possible in one suit at most, are then taken back, by a negative weight, and
// counted again with that suit spelled out.
template <class Visit>
void forEachDraw(CardSet deck, int count, const FlushNeeds& needs, const Visit& visit) {
    forEachDrawByRank(deck, count, [&](CardSet drawn, int64_t weight) { visit(drawn, weight, Suits::Ignored); });

    const auto recount = [&](CardSet drawn, int64_t weight) {
        visit(drawn, -weight, Suits::Ignored);
        visit(drawn, weight, Suits::Counted);
    };
    for (int suit = 0; suit < kSuitCount; ++suit) {
        for (int size = needs[suit]; size <= count; ++size) {
            forEachCardSet(size, 0, ~(deck & wholeSuit(suit)), [&](CardSet suited) {
                forEachDrawByRank(deck & ~wholeSuit(suit), count - size, recount, suited);
            });
        }
    }
}

// Returns the cards that can still be dealt.
CardSet checkedDeck(std::span<const CardSet> hands, CardSet board, CardSet dead) {
    if (hands.empty()) throw std::invalid_argument("there is no hand");
    if (std::popcount(board) > kBoardSize) throw std::invalid_argument("the board has more than five cards");

    CardSet deck = kDeck;
    const auto take = [&deck](CardSet cards) {
        if ((cards & ~deck) != 0) throw std::invalid_argument("a card is dealt twice");
        deck ^= cards;
    };
    for (const CardSet hand : hands) {
        if (std::popcount(hand) != kPocketSize) throw std::invalid_argument("a hand must have two cards");
        take(hand);
    }
    take(board);
    take(dead);
    return deck;
}

}  // namespace

HandValue evaluate(CardSet cards) {
    // Beside a flush, seven cards have no room for a full house or four of a kind.
    for (int suit = 0; suit < kSuitCount; ++suit) {
        const Ranks ranks = ranksIn(cards, suit);
        if (std::popcount(ranks) < kFlushSize) continue;
        if (const Ranks straight = bestStraight(ranks)) return makeValue(HandClass::STRAIGHT_FLUSH, straight);
        return makeValue(HandClass::FLUSH, highest<kFlushSize>(ranks));
    }
    return evaluateRanks(cards);
}

HandClass classOf(HandValue value) {
    return static_cast<HandClass>(value >> kClassShift);
}

double Outcomes::winPercent() const {
    if (total() == 0) return 0;
    return (static_cast<double>(wins) + static_cast<double>(ties) / 2) / static_cast<double>(total()) * 100;
}

Outcomes countAgainstOneHand(CardSet hand, CardSet board) {
    const CardSet deck = checkedDeck({&hand, 1}, board, 0);
    Outcomes outcomes;

    const auto playBoard = [&](CardSet drawn, int64_t boardWeight, Suits boardSuits) {
        const CardSet fullBoard = board | drawn;
        const HandValue mine = evaluate(hand | fullBoard, boardSuits);
        const auto playOpponent = [&](CardSet opponent, int64_t weight, Suits suits = Suits::Ignored) {
            const HandValue theirs = evaluate(opponent | fullBoard, suits);
            // Without branches: which way this goes cannot be predicted.
            outcomes.wins += (mine > theirs) * boardWeight * weight;
            outcomes.ties += (mine == theirs) * boardWeight * weight;
            outcomes.losses += (mine < theirs) * boardWeight * weight;
        };
        if (boardSuits == Suits::Counted) {
            forEachDraw(deck ^ drawn, kPocketSize, needsOf(fullBoard), playOpponent);
        } else {
            forEachDrawByRank(deck ^ drawn, kPocketSize, playOpponent);
        }
    };
    forEachDraw(deck, kBoardSize - std::popcount(board), needsOf(board, kPocketSize), playBoard);
    return outcomes;
}

std::vector<Outcomes> countShowdowns(std::span<const CardSet> hands, CardSet board, CardSet dead) {
    const CardSet deck = checkedDeck(hands, board, dead);
    FlushNeeds needs = needsOf(board);
    for (const CardSet hand : hands)
        std::ranges::transform(needs, needsOf(hand | board), needs.begin(), std::ranges::min);

    std::vector<Outcomes> outcomes(hands.size());
    std::vector<HandValue> values(hands.size());
    forEachDraw(deck, kBoardSize - std::popcount(board), needs, [&](CardSet drawn, int64_t weight, Suits suits) {
        for (size_t i = 0; i < hands.size(); ++i) values[i] = evaluate(hands[i] | board | drawn, suits);
        const HandValue best = std::ranges::max(values);
        const bool shared = std::ranges::count(values, best) > 1;
        for (size_t i = 0; i < hands.size(); ++i) {
            if (values[i] < best) {
                outcomes[i].losses += weight;
            } else if (shared) {
                outcomes[i].ties += weight;
            } else {
                outcomes[i].wins += weight;
            }
        }
    });
    return outcomes;
}

}  // namespace zelk::odds
