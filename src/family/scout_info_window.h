#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The buddy window's tab of offers from families that want the player.
class ScoutInfoWindow : public Component {
public:
    void Show() { Unbuilt("families"); }
    void Hide() { node().setActive(false); }
    bool isShown() const { return node().activeSelf(); }
};

}  // namespace zelk
