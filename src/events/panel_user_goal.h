#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// Attendance, quests and missions.
class Panel_UserGoal : public Component {
public:
    void OnBTN_Daily() { Unbuilt("quests"); }
    void OnBTN_Quest() { Unbuilt("quests"); }
    void OnBTN_CollectionMission() { Unbuilt("quests"); }
    void Show() { Unbuilt("quests"); }
};

}  // namespace zelk
