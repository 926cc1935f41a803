#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The lobby's piggy-bank button, on the node that the lobby lays out.
class BTN_PIG : public Component {
public:
    void Refresh(bool /*bAni*/) { Unbuilt("piggy bank"); }
    void Show() { node().setActive(true); }
    void Hide() { node().setActive(false); }

    std::function<void()> onBTN_Click_;
};

}  // namespace zelk
