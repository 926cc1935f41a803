#include "purchase/refill/refill_offers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace zelk {
namespace {

// A day begun is a day left, up to the largest count of seconds that a reply can carry.
TEST(NewUserEvent, TheDaysLeftAreCountedUpForAnySecondsTheServerSends) {
    constexpr int64_t kDay = 86'400;
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    const struct {
        int64_t seconds;
        int64_t days;
    } cases[] = {{1, 1}, {kDay - 1, 1}, {kDay, 1}, {kDay + 1, 2}, {30 * kDay, 30}, {kMost, kMost / kDay + 1}};
    for (const auto& [seconds, days] : cases) EXPECT_EQ(refill::newUserDaysLeft(seconds), days) << seconds;
}

}  // namespace
}  // namespace zelk
