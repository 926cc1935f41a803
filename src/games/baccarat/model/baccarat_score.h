#pragma once

#include <span>

#include "games/baccarat/protocol/baccarat_types.h"

namespace zelk {

inline constexpr int kBaccaratModulus = 10;
inline constexpr int kHighestScore = 9;
// From here on, two cards are a natural and nobody draws.
inline constexpr int kLowestNatural = 8;

// An ace is 1; tens, court cards and empty places are 0.
constexpr int baccaratPoints(const PlayingCard& card) {
    return card.Number_ < kBaccaratModulus ? card.Number_ : 0;
}

// How many cards a shoe's first card has burned.
constexpr int burnCount(const PlayingCard& card) {
    return card.Number_ < kBaccaratModulus ? card.Number_ : kBaccaratModulus;
}

// The side that a single card's position belongs to.
constexpr BET_AREA sideOf(CARD_POSITION position) {
    return toInt(position) % 2 == 0 ? BET_AREA::BA_PLAYER : BET_AREA::BA_BANKER;
}

// The score, 0 to 9, of one side of a round's cards in dealing order.
constexpr int baccaratScore(std::span<const GAMECARD> cards, BET_AREA side) {
    int points = 0;
    for (size_t position = 0; position < cards.size(); ++position) {
        if (sideOf(static_cast<CARD_POSITION>(position)) == side) points += baccaratPoints(cards[position]);
    }
    return points % kBaccaratModulus;
}

}  // namespace zelk
