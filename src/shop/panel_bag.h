#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The bag of owned items.
class Panel_Bag : public Component {
public:
    void Show() { Unbuilt("bag"); }
    void Hide() { Unbuilt("bag"); }
};

}  // namespace zelk
