#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The scratch lottery.
class Panel_Lottery_Ticket : public Component {
public:
    void Show() { Unbuilt("lottery"); }
};

}  // namespace zelk
