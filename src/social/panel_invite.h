#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The invite-code popup.
class Panel_Invite : public Component {
public:
    void Show() { Unbuilt("invitations"); }
};

}  // namespace zelk
