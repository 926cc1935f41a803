#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The book of thanks coupons.
class Panel_ThanksCouponBook : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_ThanksCouponBook_", WindowKind::FullScreen, WindowHome::Scene};

    void Show() { Unbuilt("thanks coupons"); }
    void Refresh() { Unbuilt("thanks coupons", Toast::Never); }
    void Refresh_Usable_Count() { Unbuilt("thanks coupons", Toast::Never); }
};

}  // namespace zelk
