#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The period event's detail page.
class Panel_CouponEvent_Detail : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_CouponEvent_Detail_", WindowKind::FullScreen, WindowHome::Scene};

    void Show() { Unbuilt("period event"); }
};

}  // namespace zelk
