#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// Puts a family's offer to the player at a table.
class Panel_ScoutAllowDeny : public Component {
public:
    bool isOpen() const { return false; }
    void Show() { Unbuilt("scouting"); }
    void Hide() {}
};

}  // namespace zelk
