#pragma once

#include "foundation/node_functions.h"

namespace zelk {

// Puts a node of the interface over a target, which any camera may be drawing, when it starts.
class Pliv_OverlayPosition : public Component {
public:
    void Position_Update() {
        if (target) node().setPosition(ConstFunctions::OverlayPosition(node(), *target));
    }

    Ref<Node> target;

private:
    void start() override { Position_Update(); }
};

}  // namespace zelk
