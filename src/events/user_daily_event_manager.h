#pragma once

#include <map>

#include "events/protocol/attendance_records.h"
#include "foundation/base_singleton.h"

namespace zelk {

// The attendance calendar between the server's messages: the days by index, and which of them is today.
class UserDailyEventManager : public BaseSingleton<UserDailyEventManager> {
public:
    void Set(const SC_RST_DAILY_EVENT_LIST& record);
    void Set(const SC_NOTIFY_DAILY_EVENT_STATUS& record);
    // Today's check-in is open: today is kept and has no check-in yet.
    bool isDailyEventCheck() const;
    const DAILYEVENT_DATA* day(int index) const;
    void Clear();

    std::map<int, DAILYEVENT_DATA> List_;
    int CurPos_ = 0;
};

// The daily login bonus, which the lobby asks for while the player has not had it.
void Receive_DailyBonus(const SC_RST_DAILY_BONUS& record);

}  // namespace zelk
