/*
 * Runs the two fades as routines, both of which use the virtual Init() to reset the panel.
 */
#include "games/common/view/fading_panel.h"

#include "engine/anim/tween.h"

namespace zelk {

void FadingPanel::Init() {
    engine::stopTweens(node());
    node().setAlpha(0);
}

void FadingPanel::Hide() {
    if (node().activeInHierarchy() && !hiding_.running()) hiding_ = startRoutine(fadeOut());
}

Routine FadingPanel::fadeIn() {
    // A fade-out left running would switch the panel off in the middle of this fade-in.
    hiding_.stop();
    Init();
    node().setActive(true);
    engine::tweenAlpha(node(), 1, kFadeSeconds);
    co_await seconds(kFadeSeconds);
}

Routine FadingPanel::fadeOut() {
    engine::tweenAlpha(node(), 0, kFadeSeconds);
    co_await seconds(kFadeSeconds);
    Init();
    node().setActive(false);
}

}  // namespace zelk
