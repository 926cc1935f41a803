#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The FAQ page.
class Panel_Tutorial_Lobby : public Component {
public:
    void ShowFAQ() { Unbuilt("FAQ"); }
};

}  // namespace zelk
