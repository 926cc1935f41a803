#include "slots/model/reel_strip.h"

#include <numeric>
#include <utility>

namespace zelk::slots {
namespace {

// Swaps each place from the last down to the middle with one drawn at or below it.
void shufflePass(std::array<int, kStripLength>& order, std::mt19937& random) {
    for (int n = kStripLength - 1; n >= kStripLength / 2; --n) {
        const int other = std::uniform_int_distribution<int>(0, n)(random);
        std::swap(order[n], order[other]);
    }
}

}  // namespace

ReelStrip makeReelStrip(std::mt19937& random) {
    // The counts fill 44 places; the three left over hold the ten.
    ReelStrip symbols{};
    int at = 0;
    for (int symbol = 0; symbol < static_cast<int>(kStripCounts.size()); ++symbol) {
        for (int i = 0; i < kStripCounts[symbol]; ++i) symbols[at++] = symbol;
    }
    std::array<int, kStripLength> order{};
    std::iota(order.begin(), order.end(), 0);
    shufflePass(order, random);
    std::bernoulli_distribution coin(0.5);
    if (coin(random)) shufflePass(order, random);
    if (coin(random)) shufflePass(order, random);
    ReelStrip strip{};
    for (int i = 0; i < kStripLength; ++i) strip[i] = symbols[order[i]];
    return strip;
}

}  // namespace zelk::slots
