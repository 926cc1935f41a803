#pragma once

// The push event as last received, and its next reward time in Korean wall-clock time.

#include <functional>

#include "events/protocol/push_event_records.h"
#include "foundation/base_singleton.h"
#include "foundation/const_functions.h"

namespace zelk {

// A Unix time as Korean wall-clock time, UTC + 9 hours.
DateTime koreanTime(int64_t unixSeconds);
// The sum of the whole days, hours and minutes of the span from `now` to `then`, each with the span's sign.
int64_t spanDaysHoursMinutes(const DateTime& then, const DateTime& now);
// Seconds from now to the next reward time, both in Korean wall-clock time.
int64_t secondsUntilPushReward();

class PushEventManager : public BaseSingleton<PushEventManager> {
public:
    bool IsUse() const { return SC_PUSH_EVENT_INFO_.IsUse_ != 0; }
    // Whether a reward can be collected now.
    bool IsReward() const;

    void Receive_PushEvent_Info(const SC_PUSH_EVENT_INFO& record);
    void Receive_PushEventStatus(const SC_NOTIFY_PUSH_EVENT_STATUS& record);

    // The free-chip window's redraw, while it is open.
    std::function<void()> onPushEventStatus_;
    SC_PUSH_EVENT_INFO SC_PUSH_EVENT_INFO_;
    DateTime NextRewardTime_{.Year = 1, .Month = 1, .Day = 1};
};

}  // namespace zelk
