/*
 * Turns a pinch, or a pointer move with the secondary button held, into changes of the zoom bar.
 * Each update compares the width with that of the last frame; when a gesture begins or ends, it
 * switches the scroll boxes instead.
 */
#include "widgets/effects/zoom_manager.h"

#include "engine/input/input.h"

namespace zelk {
namespace {

constexpr float kLeastPixels = 1;
constexpr float kZoomPerPixel = 0.006f;

std::optional<float> pinchWidth() {
    const engine::Input& input = engine::input();
    const auto& touches = input.touches();
    if (touches.size() >= 2) return glm::distance(touches[0].position, touches[1].position);
    // The pointer's distance from the origin stands in for the width between two fingers.
    if (touches.empty() && input.secondaryButtonHeld()) return glm::length(input.pointerPosition());
    return std::nullopt;
}

}  // namespace

void ZoomManager::update() {
    const std::optional<float> Dis_New = pinchWidth();
    if (Dis_New && Dis_Old) {
        gather(*Dis_New - *Dis_Old);
    } else if (Dis_New || Dis_Old) {
        RemDelta = 0;
        allowScrolling(!Dis_New);
    }
    Dis_Old = Dis_New;
}

void ZoomManager::gather(float change) {
    const bool turnedRound = change * RemDelta < 0;
    // Small changes add up until they exceed a pixel: 0.6 twice gives 1.2 and moves the bar by
    // 0.0072. A reversal drops what was gathered.
    RemDelta = turnedRound ? 0 : RemDelta + change;
    if (std::abs(RemDelta) <= kLeastPixels) return;
    if (SB_Zoom) SB_Zoom->setValue(SB_Zoom->value() + RemDelta * kZoomPerPixel, ui::Notify::Yes);
    RemDelta = 0;
}

void ZoomManager::allowScrolling(bool allowed) {
    for (const Ref<ui::Touchable>& box : BOXList_DragScroll) {
        if (box) box->setEnabled(allowed);
    }
}

}  // namespace zelk
