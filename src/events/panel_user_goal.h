#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// Attendance, quests and missions.
class Panel_UserGoal : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_UserGoal_", WindowKind::FullScreen, WindowHome::Scene};

    void OnBTN_Daily() { Unbuilt("quests"); }
    void OnBTN_Quest() { Unbuilt("quests"); }
    void OnBTN_CollectionMission() { Unbuilt("quests"); }
    void Show() { Unbuilt("quests"); }
    void Refresh_Qusest_List() {}
    void Refresh_WeeklyQusest_List() {}
    void Refesh_Daily_Event_List() {}
    bool isDailyShown() const { return false; }
};

}  // namespace zelk
