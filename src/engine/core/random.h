#pragma once

#include <cstdint>
#include <random>

namespace zelk::engine {

// Seedable chance for looks and games; never for secrets. Also a generator for std::shuffle.
class Random : public std::mt19937_64 {
public:
    using std::mt19937_64::mt19937_64;

    // From `low` up to but not including `high`; `low` when there is nothing between.
    int range(int low, int high) { return low < high ? std::uniform_int_distribution(low, high - 1)(*this) : low; }
    float range(float low, float high) { return low + (high - low) * unit(); }
    float unit() { return std::uniform_real_distribution<float>()(*this); }
};

// The running world's random source.
Random& gameRandom();

}  // namespace zelk::engine

namespace zelk {
using engine::gameRandom;
}
