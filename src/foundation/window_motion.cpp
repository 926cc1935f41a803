/*
 * Each direction starts two real-time tweens, alpha and scale; arriving first snaps the node to
 * transparent and 0.94 of its size, while leaving sets no start values of its own.
 */
#include "foundation/window_motion.h"

#include "engine/anim/tween.h"

namespace zelk {
namespace {

constexpr float kAwayScale = 0.94f;

}  // namespace

void playWindowIn(Node& window) {
    window.setAlpha(0);
    window.setScale(kAwayScale);
    engine::tweenAlpha(window, 1, kWindowInSeconds, Ease::Out).realTime = true;
    engine::tweenScale(window, Vec3(1), kWindowInSeconds, Ease::Out).realTime = true;
}

void playWindowOut(Node& window) {
    engine::tweenAlpha(window, 0, kWindowOutSeconds, Ease::In).realTime = true;
    engine::tweenScale(window, Vec3(kAwayScale), kWindowOutSeconds, Ease::In).realTime = true;
}

}  // namespace zelk
