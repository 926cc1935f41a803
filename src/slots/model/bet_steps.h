#pragma once

#include <array>
#include <cstdint>

// The machine's 18 bet steps, in bet units.
namespace zelk::slots {

inline constexpr int kFirstBetStep = 1;
inline constexpr int kLastBetStep = 18;
inline constexpr std::array<int64_t, kLastBetStep> kBetStepValues{1,   2,   3,   5,    10,   20,   30,   50,    100,
                                                                  200, 300, 500, 1000, 2000, 3000, 5000, 10000, 20000};

// A stored step outside 1 to 18 is taken as the nearest.
inline constexpr int clampBetStep(int64_t step) {
    return step < kFirstBetStep ? kFirstBetStep : step > kLastBetStep ? kLastBetStep : static_cast<int>(step);
}

// Coin lines × value unit × the step's value.
inline constexpr int64_t betUnitsOf(int step, int coinLines = 1, int valueUnit = 1) {
    return int64_t{coinLines} * valueUnit * kBetStepValues[clampBetStep(step) - 1];
}

}  // namespace zelk::slots
