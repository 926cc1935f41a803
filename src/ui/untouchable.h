#pragma once

#include "engine/core/node.h"

namespace zelk::ui {

// Switched off, touches pass through the whole subtree, which looks as before: for what is fading away.
void setTouchable(Node& node, bool touchable);
bool letsTouchesThrough(const Node& node);

}  // namespace zelk::ui
