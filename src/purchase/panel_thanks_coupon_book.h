#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The book of thanks coupons.
class Panel_ThanksCouponBook : public Component {
public:
    void Show() { Unbuilt("thanks coupons"); }
};

}  // namespace zelk
