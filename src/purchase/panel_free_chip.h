#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The ways to free chips.
class Panel_FreeChip : public Component {
public:
    void Show() { Unbuilt("free chips"); }
};

}  // namespace zelk
