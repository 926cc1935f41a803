#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The ladder game.
class Panel_Ladder : public Component {
public:
    void Show() { Unbuilt("ladder game"); }
};

}  // namespace zelk
