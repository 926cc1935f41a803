#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The choice of slot machines.
class Panel_Slot_Selection : public Component {
public:
    void Refresh_SlotTypeListItem_Fruit() { Unbuilt("slots"); }
    void Show() { Unbuilt("slots"); }
    void Hide() { Unbuilt("slots"); }
    void SetJackpot() { Unbuilt("slots"); }
};

}  // namespace zelk
