#pragma once

#include <string>

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// Sends chips to another player.
class Panel_Present : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Present_", WindowKind::FullScreen, WindowHome::Scene};

    void Show() { Unbuilt("presents"); }

    // The receiver, as the profile of another player fills it in.
    std::string Input_UserID;
};

}  // namespace zelk
