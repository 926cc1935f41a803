#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "foundation/enums/declarations.h"

namespace zelk {

// What a scratch card prints under its cover: the prize the server sent three times, two made-up amounts below the
// best prize and the best itself (or a third made-up one when the prize is the best), in a random order.
std::array<int64_t, 6> scratchAmounts(std::mt19937& rnd, REWARD_TYPE kind, int64_t value, int64_t best);

// From `min` up to but not including `max`, whatever the pair: a negative end counts from 0, two give 1, and a pair
// the wrong way round is turned.
int scratchPick(std::mt19937& rnd, int min, int max);

// An amount as a card prints it: in Korean units in Korean, else shortened with K, M and B.
std::string scratchAmountText(int64_t amount);
// The icon of what a card pays; empty for a kind that has none.
std::string_view scratchPrizeIcon(REWARD_TYPE kind);

}  // namespace zelk
