#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The invite-code popup.
class Panel_Invite : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Invite_", WindowKind::SubPanel, WindowHome::Scene};

    void Show() { Unbuilt("invitations"); }
};

}  // namespace zelk
