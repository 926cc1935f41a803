#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// Writes a line for everyone to see.
class Panel_Shout : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Shout_", WindowKind::FullScreen, WindowHome::Scene};

    void Show() { Unbuilt("shout"); }
    void Hide() { Unbuilt("shout"); }
};

}  // namespace zelk
