/*
 * Converts the game clock's Unix time to ticks, in UTC or local time.
 */
#include "foundation/ticks.h"

#include <ctime>

#include "engine/core/clock.h"

namespace zelk {
namespace {

constexpr int64_t kTicksAt1970 = 719'162 * kTicksPerDay;

}  // namespace

int64_t utcTicks() {
    return kTicksAt1970 + static_cast<int64_t>(gameClock().unixNow() * kTicksPerSecond);
}

int64_t localTicks() {
    const std::time_t now = gameClock().unixSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC, so Korea adds 32,400 seconds.
    return utcTicks() + local.tm_gmtoff * kTicksPerSecond;
}

}  // namespace zelk
