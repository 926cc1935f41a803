#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

// Sets of cards as bit masks, for the odds calculator.
namespace zelk::odds {

// Sixteen bits to a suit, of which the low thirteen are its ranks from the deuce up to the ace.
using CardSet = uint64_t;
// The thirteen bits of one suit.
using Ranks = uint32_t;

constexpr int kSuitCount = 4;
constexpr int kRankCount = 13;
constexpr int kSuitStride = 16;
constexpr int kPocketSize = 2;
constexpr int kBoardSize = 5;

constexpr Ranks kAllRanks = (1U << kRankCount) - 1;
constexpr CardSet kDeuces = 0x0001'0001'0001'0001;
constexpr CardSet kDeck = kDeuces * kAllRanks;

// The letters of the ranks and suits, in bit order.
constexpr std::string_view kRankLetters = "23456789TJQKA";
constexpr std::string_view kSuitLetters = "SDHC";

constexpr CardSet cardAt(int rank, int suit) {
    return CardSet{1} << (suit * kSuitStride + rank);
}

constexpr CardSet wholeSuit(int suit) {
    return CardSet{kAllRanks} << (suit * kSuitStride);
}

constexpr Ranks ranksIn(CardSet cards, int suit) {
    return (cards >> (suit * kSuitStride)) & kAllRanks;
}

constexpr CardSet lowestCard(CardSet cards) {
    return cards & (~cards + 1);
}

// Reads "askd", "10h2c7s" or "As Ks", in either case. Throws std::invalid_argument on a wrong or repeated card.
CardSet parseCards(std::string_view text);

// Visits every set of `size` cards that contains `held` and shares no card with `barred`.
template <class Visit>
void forEachCardSet(int size, CardSet held, CardSet barred, const Visit& visit) {
    const int missing = size - std::popcount(held);
    if (missing < 0 || (held & barred) != 0) return;
    if (missing == 0) {
        visit(held);
        return;
    }
    for (CardSet rest = kDeck & ~held & ~barred; rest != 0;) {
        const CardSet card = lowestCard(rest);
        rest ^= card;
        forEachCardSet(size, held | card, barred, visit);
        barred |= card;
    }
}

}  // namespace zelk::odds
