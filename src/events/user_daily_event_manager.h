#pragma once

#include "foundation/base_singleton.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The attendance calendar.
class UserDailyEventManager : public BaseSingleton<UserDailyEventManager> {
public:
    void Clear() { Unbuilt("attendance", Toast::Never); }
    bool isDailyEventCheck() const { return false; }
};

}  // namespace zelk
