#pragma once

#include "engine/core/node.h"

namespace zelk {

inline constexpr float kWindowInSeconds = 0.22f;
inline constexpr float kWindowOutSeconds = 0.15f;

// How every window arrives and leaves. Both move the node's own alpha and scale.
void playWindowIn(Node& window);
void playWindowOut(Node& window);

}  // namespace zelk
