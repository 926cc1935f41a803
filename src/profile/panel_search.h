#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The search for a player.
class Panel_Search : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Search_", WindowKind::FullScreen, WindowHome::Scene};

    void Show() { Unbuilt("player search"); }
};

}  // namespace zelk
