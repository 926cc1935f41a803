#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// Puts a waiting buddy request to the player at a table.
class Panel_BuddyAllowDeny : public Component {
public:
    bool isOpen() const { return false; }
    void Show() { Unbuilt("buddies"); }
    void Hide() {}
};

}  // namespace zelk
