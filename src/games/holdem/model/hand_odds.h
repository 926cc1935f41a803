#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "games/common/model/poker_hand_rank.h"
#include "games/holdem/model/card_set.h"

// Exact Hold'em odds, fast enough to be worked out inside a frame.
namespace zelk::odds {

// The higher value is the better hand; equal values tie.
using HandValue = uint32_t;

// The value of the best five among up to seven cards.
HandValue evaluate(CardSet cards);

// A royal flush counts as the highest straight flush.
HandClass classOf(HandValue value);

// How often a hand wins alone, ties for best, or loses.
struct Outcomes {
    int64_t wins{};
    int64_t ties{};
    int64_t losses{};

    int64_t total() const { return wins + ties + losses; }
    // A tie counts as half a win. 0 when nothing was counted.
    double winPercent() const;

    bool operator==(const Outcomes&) const = default;
};

// Both counts throw std::invalid_argument unless each hand has two cards, the board at most five, and no card is
// there twice.

// Over every opposing hand and every completion of the board.
Outcomes countAgainstOneHand(CardSet hand, CardSet board);

// Against `opponents` unknown hands at once: one is counted exactly, as above; more over `deals` random deals that
// `seed` fixes, so that the same cards always give the same figure.
Outcomes countAgainstHands(CardSet hand, CardSet board, int opponents, int deals, uint64_t seed);

// For each of the hands, over every completion of the board that avoids the dead cards.
std::vector<Outcomes> countShowdowns(std::span<const CardSet> hands, CardSet board, CardSet dead);

}  // namespace zelk::odds
