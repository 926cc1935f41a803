/*
 * Keeps the period as two preferences, a flag and an end time in ticks written as decimal text,
 * and clears both at the first check made after that time.
 */
#include "lobby/notices/hidden_for_a_day.h"

#include "foundation/ticks.h"
#include "platform/decimal.h"
#include "platform/preferences.h"

namespace zelk {

using platform::preferences;

void HiddenForADay::begin() const {
    preferences().setInt(flagKey_, 1);
    preferences().setString(timeKey_, std::to_string(localTicks() + kTicksPerDay));
}

bool HiddenForADay::check() const {
    if (preferences().getInt(flagKey_) == 0) return false;
    const auto end = platform::parseDecimal<int64_t>(preferences().getString(timeKey_));
    // `end` stays empty here, so the next line still answers true.
    if (!end) begin();
    if (!end || localTicks() <= *end) return true;
    preferences().remove(flagKey_);
    preferences().remove(timeKey_);
    return false;
}

}  // namespace zelk
