#pragma once

#include <cstdint>

// The server's day begins at midnight in Korea.
namespace zelk::practice {

inline constexpr int64_t kSecondsPerGameDay = 24 * 60 * 60;
inline constexpr int64_t kKoreaAheadOfUtc = 9 * 60 * 60;

constexpr int64_t gameDay(int64_t unixSeconds) {
    return (unixSeconds + kKoreaAheadOfUtc) / kSecondsPerGameDay;
}

constexpr int64_t secondsLeftInGameDay(int64_t unixSeconds) {
    return kSecondsPerGameDay - (unixSeconds + kKoreaAheadOfUtc) % kSecondsPerGameDay;
}

}  // namespace zelk::practice
