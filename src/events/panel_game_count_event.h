#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// Rewards for games played.
class Panel_GameCountEvent : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_GameCountEvent_", WindowKind::FullScreen, WindowHome::Scene};

    void Show() { Unbuilt("game-count event"); }
};

}  // namespace zelk
