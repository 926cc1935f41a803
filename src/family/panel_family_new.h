#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"
#include "social/panel_buddy.h"

namespace zelk {

// The family window.
class Panel_Family_NEW : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Family_", WindowKind::FullScreen, WindowHome::Scene};

    void Show_Buddy() { sharedWindow<Panel_Buddy>().Show(); }
    void Show() { Unbuilt("families"); }
    void Hide() {}
    void Buddy_Invite() { Unbuilt("families"); }
    void SetNewScoutMark(bool /*on*/) { Unbuilt("families", Toast::Never); }
};

}  // namespace zelk
