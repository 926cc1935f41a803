#pragma once

#include <array>
#include <cstdint>
#include <random>

// The symbols that scroll by on one reel: 47 of them, mixed once. Results never come from it.
namespace zelk::slots {

inline constexpr int kStripLength = 47;
// How often each symbol, 0 to 10, stands on a strip.
inline constexpr std::array<int, 11> kStripCounts{2, 2, 4, 4, 5, 5, 6, 6, 6, 2, 2};

using ReelStrip = std::array<int, kStripLength>;

// The symbols in order, read through an index list mixed by one pass and, each with a chance of one half, two more.
ReelStrip makeReelStrip(std::mt19937& random);

}  // namespace zelk::slots
