#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The special event.
class Panel_SP_Event : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_SP_Event_", WindowKind::FullScreen, WindowHome::Scene};

    void Show() { Unbuilt("special event"); }
};

}  // namespace zelk
