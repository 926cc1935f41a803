#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The shop of the editions outside Korea.
class Panel_Shop_World : public Component {
public:
    void OnBTN_Shop_FreeChip() { Unbuilt("shop"); }
};

}  // namespace zelk
