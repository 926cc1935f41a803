#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// Sends chips to another player.
class Panel_Present : public Component {
public:
    void Show() { Unbuilt("presents"); }
};

}  // namespace zelk
