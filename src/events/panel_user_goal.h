#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// Attendance, quests and missions.
class Panel_UserGoal : public Component {
public:
    void Show() { Unbuilt("quests"); }
};

}  // namespace zelk
