#pragma once

#include <cstdint>

// Calendar time as the preferences store it: in units of 100 nanoseconds since the first day of the year 1.
namespace zelk {

inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerDay = 24 * 60 * 60 * kTicksPerSecond;

int64_t utcTicks();
int64_t localTicks();

}  // namespace zelk
