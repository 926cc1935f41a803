#pragma once

#include <string_view>

namespace zelk {

enum class Toast {
    OnTap,
    Never,   // housekeeping that a tap on something else sets off
    Always,  // a window that opens only once the server has answered a tap
};

// The whole body of an operation whose feature is not built yet. Logs once per feature and, when a tap led here, tells
// the player that it is not available yet.
void Unbuilt(std::string_view feature, Toast toast = Toast::OnTap);

}  // namespace zelk
