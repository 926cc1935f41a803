/*
 * Names the class of a two-card hand and finds its rank by searching a table of names ordered from
 * the strongest. The table must spell names exactly as startingHandName() does, or the search ends
 * at 169.
 */
#include "games/holdem/model/starting_hands.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace zelk::odds {
namespace {

constexpr std::array<std::string_view, kStartingHandCount> kStrongestFirst{
#include "games/holdem/model/starting_hand_order.inc"
};

}  // namespace

std::string startingHandName(CardSet hand) {
    if (std::popcount(hand & kDeck) != kPocketSize) throw std::invalid_argument("a hand must have two cards");
    const int first = std::countr_zero(hand);
    // Removing the lowest card leaves the second as the lowest bit.
    const int second = std::countr_zero(hand ^ lowestCard(hand));
    const auto [low, high] = std::minmax({first % kSuitStride, second % kSuitStride});

    std::string name{kRankLetters[high], kRankLetters[low]};
    // A pair gets no suffix, as its suits always differ.
    if (low != high) name += first / kSuitStride == second / kSuitStride ? 's' : 'o';
    return name;
}

int startingHandIndex(CardSet hand) {
    return static_cast<int>(std::ranges::find(kStrongestFirst, startingHandName(hand)) - kStrongestFirst.begin());
}

}  // namespace zelk::odds
