#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The bag of owned items.
class Panel_Bag : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Bag_", WindowKind::FullScreen, WindowHome::Scene};

    void Show() { Unbuilt("bag"); }
    void Hide() { Unbuilt("bag"); }
};

}  // namespace zelk
