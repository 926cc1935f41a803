#pragma once

#include <cstdint>

#include "foundation/base_singleton.h"

namespace zelk {

// The week's quests.
class WeeklyQuestManager : public BaseSingleton<WeeklyQuestManager> {
public:
    int WeeklyQuest_NeedGetReward_Count() const { return 0; }
};

}  // namespace zelk
