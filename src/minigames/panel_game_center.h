#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The game centre.
class Panel_GameCenter : public Component {
public:
    void Show() { Unbuilt("game centre"); }
    void OnBTN_Exit() { Unbuilt("game centre"); }
};

}  // namespace zelk
