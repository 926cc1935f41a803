#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The ladder game.
class Panel_Ladder : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Ladder_", WindowKind::FullScreen, WindowHome::Scene};

    void Show() { Unbuilt("ladder game"); }
};

}  // namespace zelk
