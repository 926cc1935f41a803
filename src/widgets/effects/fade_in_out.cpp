/*
 * Runs both directions through one fade, which sets the starting alpha outright, so a fade begun
 * midway jumps there first. The action is timed by a routine of its own and not by the tween.
 */
#include "widgets/effects/fade_in_out.h"

#include "engine/anim/tween.h"

namespace zelk {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kShownSeconds = 0.1f;

Routine EM_CallAfter(float delay, std::function<void()> action) {
    co_await seconds(delay);
    action();
}

}  // namespace

void FadeInOut::Show(std::function<void()> action) {
    fade(0, 1, kShownSeconds, std::move(action));
}

void FadeInOut::Hide(std::function<void()> action) {
    fade(1, 0, kFadeSeconds, std::move(action));
}

void FadeInOut::fade(float from, float to, float actionDelay, std::function<void()> action) {
    // Must come before startRoutine, or it would stop the new action too.
    stopAllRoutines();
    node().setAlpha(from);
    engine::tweenAlpha(node(), to, kFadeSeconds);
    if (action) startRoutine(EM_CallAfter(actionDelay, std::move(action)));
}

}  // namespace zelk
