#pragma once

#include <string_view>
#include <vector>

namespace zelk {

inline constexpr std::string_view kFirstScene = "IntroLoading";

std::vector<std::string_view> allScenes();

// Names the scenes, and lets each feature subscribe to the layers below it and add to the boot.
void installFeatures();

}  // namespace zelk
