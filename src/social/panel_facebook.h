#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The Facebook friends who play.
class Panel_FaceBook : public Component {
public:
    void Show() { Unbuilt("Facebook friends"); }
};

}  // namespace zelk
