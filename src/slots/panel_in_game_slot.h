#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The slot machine beside a table.
class Panel_InGameSlot : public Component {
public:
    void Show() { Unbuilt("slots"); }
    void Hide() { Unbuilt("slots"); }
};

}  // namespace zelk
