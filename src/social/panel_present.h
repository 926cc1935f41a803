#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// Sends chips to another player.
class Panel_Present : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Present_", WindowKind::FullScreen, WindowHome::Scene};

    void Show() { Unbuilt("presents"); }
};

}  // namespace zelk
