#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// Writes a line for everyone to see.
class Panel_Shout : public Component {
public:
    void Show() { Unbuilt("shout"); }
    void Hide() { Unbuilt("shout"); }
};

}  // namespace zelk
