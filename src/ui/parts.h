#pragma once

#include <string_view>

#include "engine/core/node.h"

namespace zelk::ui {

// A named piece that a control can do without; empty when its layout has none.
template <class T>
Ref<T> optionalPart(const Node& control, std::string_view name) {
    const Ref<Node> part = control.find(name);
    return part ? part->get<T>() : nullptr;
}

// How far a move on the canvas goes in the node's own space.
inline Vec2 toLocalDelta(const Node& node, Vec2 canvasDelta) {
    return node.toLocal(node.worldPosition() + Vec3(canvasDelta, 0));
}

}  // namespace zelk::ui
