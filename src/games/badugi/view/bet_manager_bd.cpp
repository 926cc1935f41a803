/*
 * Splits a pot amount into chip values with their counts, halving large amounts first so that they
 * give more chips.
 */
#include "games/badugi/view/bet_manager_bd.h"

#include <map>

namespace zelk {

std::vector<std::pair<int64_t, int64_t>> BetManager_BD::split_BD(int64_t ChipValue) {
    constexpr int64_t kHalvedFrom = 10'000;
    constexpr int64_t kSmallest = 10;
    if (ChipValue < kHalvedFrom) return split(ChipValue);
    // The first half is rounded down to a multiple of 10 and the second takes the remainder, so no
    // value is lost here: 10,015 gives 5,000 and 5,015.
    int64_t first = ChipValue / 2;
    first -= first % kSmallest;
    // The descending order puts the largest chips first, and a chip value found in both halves
    // becomes one entry with the counts added.
    std::map<int64_t, int64_t, std::greater<>> counts;
    for (const int64_t half : {first, ChipValue - first}) {
        for (const auto& [value, count] : split(half)) counts[value] += count;
    }
    return {counts.begin(), counts.end()};
}

}  // namespace zelk
