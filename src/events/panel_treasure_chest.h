#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The time bonus's chests.
class Panel_TreasureChest : public Component {
public:
    void Show() { Unbuilt("time bonus"); }
    void TreasureChest_ChoiceAni() { Unbuilt("time bonus"); }
};

}  // namespace zelk
