#pragma once

#include <ranges>
#include <span>
#include <string>

#include "ui/layout.h"
#include "ui/sprite.h"
#include "widgets/effects/screen_fit.h"

namespace zelk {

// For a layout that includes "table/stage": keeps both its cameras in step with the painted table on any screen.
// Returns the fitter of the table's camera.
inline HorizontalFOV& fitStageCameras(const ui::Layout& view) {
    view.node("SqueezeCamera").add<HorizontalFOV>().Set_FOV();
    HorizontalFOV& fitter = view.node("TableCamera").add<HorizontalFOV>();
    fitter.Set_FOV();
    return fitter;
}

// On digit tiles, the most significant first. A negative number hides them all.
inline void showDigits(std::span<const Ref<ui::Sprite>> tiles, int number) {
    std::string digits = number >= 0 ? std::to_string(number) : "";
    for (const Ref<ui::Sprite>& tile : tiles | std::views::reverse) {
        tile->node().setActive(!digits.empty());
        if (digits.empty()) continue;
        tile->setSprite(digits.substr(digits.size() - 1));
        digits.pop_back();
    }
}

}  // namespace zelk
