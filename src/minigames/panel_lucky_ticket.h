#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The lucky tickets.
class Panel_LuckyTicket : public Component {
public:
    void Show() { Unbuilt("lucky tickets"); }
};

}  // namespace zelk
