#pragma once

#include <cstdint>

#include "foundation/base_singleton.h"

namespace zelk {

// The day's quests.
class DailyQuestManager : public BaseSingleton<DailyQuestManager> {
public:
    int DailyQuest_NeedGetReward_Count() const { return 0; }
};

}  // namespace zelk
