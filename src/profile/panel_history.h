#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The play history.
class Panel_History : public Component {
public:
    void Show() { Unbuilt("play history"); }
};

}  // namespace zelk
