#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The search for a player.
class Panel_Search : public Component {
public:
    void Show() { Unbuilt("player search"); }
};

}  // namespace zelk
