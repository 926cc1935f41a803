#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// Rewards for games played.
class Panel_GameCountEvent : public Component {
public:
    void Show() { Unbuilt("game-count event"); }
};

}  // namespace zelk
