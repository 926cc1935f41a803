#pragma once

#include <string_view>

namespace zelk {

// The whole body of an operation whose feature is not built yet. Logs once per feature and, when a tap led here, tells
// the player that it is not available yet.
void Unbuilt(std::string_view feature);

}  // namespace zelk
