#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The special event.
class Panel_SP_Event : public Component {
public:
    void Show() { Unbuilt("special event"); }
};

}  // namespace zelk
