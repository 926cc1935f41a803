#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The family window.
class Panel_Family_NEW : public Component {
public:
    void Show_Buddy() { Unbuilt("buddies"); }
    void Show() { Unbuilt("families"); }
    void Buddy_Invite() { Unbuilt("families"); }
};

}  // namespace zelk
