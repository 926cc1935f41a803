#pragma once

#include <string_view>

namespace zelk {

inline constexpr std::string_view kFirstScene = "IntroLoading";

// Names the scenes, and lets each feature subscribe to the layers below it and add to the boot.
void installFeatures();

}  // namespace zelk
