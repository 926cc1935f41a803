#pragma once

#include "engine/core/node.h"

namespace zelk {

inline constexpr float kWindowInSeconds = 0.22f;
inline constexpr float kWindowOutSeconds = 0.15f;

// How windows arrive and leave. All move the node's own alpha and scale, in real time.
namespace Effect_Panel_Show {

// Pops in: for a window over another, whose content would show through a fade.
void SetEffect(Node& targetObj);
// Ends any motion and, when on, fades in: for the window that brings the shade with it.
void SetEffect_Alpha(bool bOn, Node& targetObj);
void fadeOut(Node& targetObj);

}  // namespace Effect_Panel_Show
}  // namespace zelk
