#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The choice of slot machines.
class Panel_Slot_Selection : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Slot_Selection_", WindowKind::FullScreen, WindowHome::Scene};

    void Refresh_SlotTypeListItem_Fruit() { Unbuilt("slots"); }
    void Show() { Unbuilt("slots"); }
    void Hide() { Unbuilt("slots"); }
    void SetJackpot() { Unbuilt("slots"); }
};

}  // namespace zelk
