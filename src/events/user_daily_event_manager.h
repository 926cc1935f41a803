#pragma once

#include "foundation/base_singleton.h"

namespace zelk {

// The attendance calendar.
class UserDailyEventManager : public BaseSingleton<UserDailyEventManager> {
public:
    bool isDailyEventCheck() const { return false; }
};

}  // namespace zelk
