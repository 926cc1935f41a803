/*
 * Marks a node with an empty component, and looks for that mark up the parents, so clearing it on
 * a child leaves an ancestor's in force.
 */
#include "ui/untouchable.h"

namespace zelk::ui {
namespace {

class Untouchable : public Component {};

}  // namespace

void setTouchable(Node& node, bool touchable) {
    if (!touchable) {
        node.getOrAdd<Untouchable>();
    } else if (const Ref<Untouchable> mark = node.get<Untouchable>()) {
        mark->destroy();
    }
}

bool letsTouchesThrough(const Node& node) {
    return static_cast<bool>(node.getInParents<Untouchable>());
}

}  // namespace zelk::ui
