#pragma once

#include <string_view>

namespace zelk {

// Never: for housekeeping that a tap on something else sets off.
enum class Toast : bool { OnTap, Never };

// The whole body of an operation whose feature is not built yet. Logs once per feature and, when a tap led here, tells
// the player that it is not available yet.
void Unbuilt(std::string_view feature, Toast toast = Toast::OnTap);

}  // namespace zelk
