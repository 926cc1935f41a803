#include "games/holdem/model/hand_odds.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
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

constexpr Ranks lowestRank(Ranks ranks) {
    return ranks & (~ranks + 1);
}

// One bit that grows with the height of the best straight; 0 without one.
constexpr Ranks bestStraight(Ranks ranks) {
    const Ranks withLowAce = ranks << 1 | ranks >> (kRankCount - 1);
    return highest<1>(withLowAce & withLowAce >> 1 & withLowAce >> 2 & withLowAce >> 3 & withLowAce >> 4);
}

// Which ranks a set of cards holds at least once, twice, three and four times, whatever their suits.
struct RankCounts {
    Ranks once{};
    Ranks twice{};
    Ranks thrice{};
    Ranks four{};

    void add(Ranks rank) {
        four |= thrice & rank;
        thrice |= twice & rank;
        twice |= once & rank;
        once |= rank;
    }
};

RankCounts countRanks(CardSet cards) {
    const Ranks s = ranksIn(cards, 0);
    const Ranks d = ranksIn(cards, 1);
    const Ranks h = ranksIn(cards, 2);
    const Ranks c = ranksIn(cards, 3);
    return {.once = s | d | h | c,
            .twice = (s & d) | (h & c) | ((s | d) & (h | c)),
            .thrice = (s & d & (h | c)) | (h & c & (s | d)),
            .four = s & d & h & c};
}

// The value of a hand if there were no flushes. Inlined by force: the counts spend most of their time here, and with a
// call for each hand the showdowns would take a tenth longer.
[[gnu::always_inline]] inline HandValue rankValue(RankCounts counts) {
    const auto [held, twoOrMore, threeOrMore, four] = counts;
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

HandValue evaluateRanks(CardSet cards) {
    return rankValue(countRanks(cards));
}

// The value of five or more cards of one suit. Beside them, seven cards have no room for a full house or four of a
// kind, so the other cards never count.
HandValue flushValue(Ranks suited) {
    if (const Ranks straight = bestStraight(suited)) return makeValue(HandClass::STRAIGHT_FLUSH, straight);
    return makeValue(HandClass::FLUSH, highest<kFlushSize>(suited));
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
    // Where a suit needs no more cards, every draw is counted again below, so counting them by rank would be wasted.
    const bool everyDrawRecounted = std::ranges::find(needs, 0) != needs.end();
    if (!everyDrawRecounted) {
        forEachDrawByRank(deck, count, [&](CardSet drawn, int64_t weight) { visit(drawn, weight, Suits::Ignored); });
    }

    const auto recount = [&](CardSet drawn, int64_t weight) {
        if (!everyDrawRecounted) visit(drawn, -weight, Suits::Ignored);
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

// Adds how `mine` fares against every two cards that an opponent can hold from `deck` on a full board, each counted
// `boardWeight` times. The hands are taken by rank, with the number of ways their suits can fall, and only where they
// make a flush are the cards of its suit spelled out. With suits ignored, nobody has a flush.
void countOpponents(CardSet board, CardSet deck, HandValue mine, Suits suits, int64_t boardWeight, Outcomes& outcomes) {
    const auto tally = [&](HandValue theirs, int64_t weight) {
        // Without branches: which way this goes cannot be predicted.
        outcomes.wins += (mine > theirs) * boardWeight * weight;
        outcomes.ties += (mine == theirs) * boardWeight * weight;
        outcomes.losses += (mine < theirs) * boardWeight * weight;
    };

    // Five cards leave a flush possible in one suit at most. This is how many of its cards the opponent needs for it,
    // and more than two where there is none.
    int flushSuit = 0;
    int needs = kPocketSize + 1;
    for (int suit = 0; suits == Suits::Counted && suit < kSuitCount; ++suit) {
        const int missing = kFlushSize - std::popcount(ranksIn(board, suit));
        if (missing > kPocketSize) continue;
        flushSuit = suit;
        needs = missing;
    }
    const Ranks suitedLeft = needs <= kPocketSize ? ranksIn(deck, flushSuit) : 0;
    const CardSet plainDeck = deck & ~(CardSet{suitedLeft} << (flushSuit * kSuitStride));
    std::array<int64_t, kRankCount> plainLeft{};
    for (int rank = 0; rank < kRankCount; ++rank) plainLeft[rank] = std::popcount(plainDeck & kDeuces << rank);

    // Hands without a flush, by rank.
    const RankCounts onBoard = countRanks(board);
    for (int low = 0; low < kRankCount; ++low) {
        RankCounts withLow = onBoard;
        withLow.add(Ranks{1} << low);
        const int64_t lowSuited = suitedLeft >> low & 1;
        for (int high = low; high < kRankCount; ++high) {
            const int64_t highSuited = suitedLeft >> high & 1;
            // The ways to hold these ranks with none, one or two cards of the flush suit.
            const std::array<int64_t, kPocketSize + 1> ways =
                low == high
                    ? std::array{plainLeft[low] * (plainLeft[low] - 1) / 2, lowSuited * plainLeft[low], int64_t{0}}
                    : std::array{plainLeft[low] * plainLeft[high],
                                 lowSuited * plainLeft[high] + plainLeft[low] * highSuited, lowSuited * highSuited};
            const int64_t withoutFlush =
                std::accumulate(ways.begin(), ways.begin() + std::min(needs, kPocketSize + 1), int64_t{0});
            if (withoutFlush == 0) continue;
            RankCounts both = withLow;
            both.add(Ranks{1} << high);
            tally(rankValue(both), withoutFlush);
        }
    }

    // Hands with a flush, by their cards of its suit, which alone make its value. Beside one such card, any plain
    // card will do.
    if (needs > kPocketSize) return;
    const Ranks onBoardSuited = ranksIn(board, flushSuit);
    const int64_t plainCount = std::popcount(plainDeck);
    if (needs == 0) tally(flushValue(onBoardSuited), plainCount * (plainCount - 1) / 2);
    for (Ranks first = suitedLeft; first != 0; first &= first - 1) {
        const Ranks firstRank = lowestRank(first);
        if (needs <= 1) tally(flushValue(onBoardSuited | firstRank), plainCount);
        for (Ranks second = first ^ firstRank; second != 0; second &= second - 1)
            tally(flushValue(onBoardSuited | firstRank | lowestRank(second)), 1);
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
    for (int suit = 0; suit < kSuitCount; ++suit) {
        const Ranks ranks = ranksIn(cards, suit);
        if (std::popcount(ranks) >= kFlushSize) return flushValue(ranks);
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

    const auto playBoard = [&](CardSet drawn, int64_t weight, Suits suits) {
        const CardSet fullBoard = board | drawn;
        countOpponents(fullBoard, deck ^ drawn, evaluate(hand | fullBoard, suits), suits, weight, outcomes);
    };
    forEachDraw(deck, kBoardSize - std::popcount(board), needsOf(board, kPocketSize), playBoard);
    return outcomes;
}

Outcomes countAgainstHands(CardSet hand, CardSet board, int opponents, int deals, uint64_t seed) {
    if (opponents == 1) return countAgainstOneHand(hand, board);
    const int toBoard = kBoardSize - std::popcount(board);
    const CardSet deck = checkedDeck({&hand, 1}, board, 0);
    if (opponents < 1 || opponents * kPocketSize + toBoard > std::popcount(deck))
        throw std::invalid_argument("there is no such number of opponents");

    std::vector<CardSet> cards;
    for (CardSet rest = deck; rest != 0; rest &= rest - 1) cards.push_back(lowestCard(rest));
    const auto needed = static_cast<size_t>(opponents * kPocketSize + toBoard);
    std::mt19937_64 random(seed);
    Outcomes outcomes;
    for (int deal = 0; deal < deals; ++deal) {
        // The first cards of a partly shuffled deck: the board's, then two for each opponent.
        for (size_t i = 0; i < needed; ++i)
            std::swap(cards[i], cards[std::uniform_int_distribution<size_t>(i, cards.size() - 1)(random)]);
        CardSet fullBoard = board;
        for (int i = 0; i < toBoard; ++i) fullBoard |= cards[i];
        const HandValue mine = evaluate(hand | fullBoard);
        HandValue best = 0;
        for (size_t i = toBoard; i < needed; i += kPocketSize)
            best = std::max(best, evaluate(cards[i] | cards[i + 1] | fullBoard));
        if (mine > best) {
            ++outcomes.wins;
        } else if (mine == best) {
            ++outcomes.ties;
        } else {
            ++outcomes.losses;
        }
    }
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
