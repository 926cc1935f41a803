#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The period event's detail page.
class Panel_CouponEvent_Detail : public Component {
public:
    void Show() { Unbuilt("period event"); }
};

}  // namespace zelk
