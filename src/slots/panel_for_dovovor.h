#pragma once

#include "foundation/scene_singleton.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The reel slot machine's overlay.
class Panel_For_DovoVor : public SceneSingleton<Panel_For_DovoVor> {
public:
    void Hide() { Unbuilt("slots"); }
};

}  // namespace zelk
