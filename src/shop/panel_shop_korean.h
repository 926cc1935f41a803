#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The shop of the Korean editions.
class Panel_Shop_Korean : public Component {
public:
    void Show(uint8_t /*TapType*/) { Unbuilt("shop"); }
    void ZelkPoint_Refresh() { Unbuilt("shop"); }
};

}  // namespace zelk
