#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The mascot's panel.
class Panel_Girl : public Component {
public:
    void HIde() { Unbuilt("mascot"); }
};

}  // namespace zelk
