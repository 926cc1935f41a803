#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The daily loss limit.
class Panel_LossLimit : public Component {
public:
    void Show() { Unbuilt("loss limit"); }
};

}  // namespace zelk
