/*
 * Both Begin functions reuse the tween already on the node, aim it from the node's present value
 * to the new goal and start it through runOnce. A call during a run therefore carries on from the
 * point reached.
 */
#include "widgets/effects/table_tweens.h"

#include <cmath>

namespace zelk {
namespace {

constexpr float kNegligible = 1e-4f;

void runOnce(engine::Tween& tween, float duration) {
    tween.duration = duration;
    tween.delay = 0;
    tween.eased(Ease::Linear).repeated(engine::Repeat::Once).restart();
    // Without a duration the goal is applied at once, so the node already has its final value when
    // Begin returns.
    if (duration > 0) return;
    tween.setProgress(1);
    tween.stop();
}

// The direction turns evenly, and the length grows evenly.
Vec3 slerp(Vec3 from, Vec3 to, float factor) {
    // Halfway from (0, 90, 0) to (0, 0, 90) gives (0, 63.6, 63.6), still 90 long, where a plain
    // mix gives (0, 45, 45).
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < kNegligible || toLength < kNegligible) return glm::mix(from, to, factor);
    // Rounding can push the cosine just past 1, for which acos gives NaN.
    const float angle = std::acos(glm::clamp(glm::dot(from, to) / (fromLength * toLength), -1.0f, 1.0f));
    // Parallel or opposite vectors would divide by zero below.
    if (std::sin(angle) < kNegligible) return glm::mix(from, to, factor);
    const Vec3 way = from / fromLength * std::sin((1 - factor) * angle) + to / toLength * std::sin(factor * angle);
    return way / std::sin(angle) * glm::mix(fromLength, toLength, factor);
}

}  // namespace

TweenAlpha_PK& TweenAlpha_PK::Begin(Node& go, float duration, float alpha) {
    auto& tween = go.getOrAdd<TweenAlpha_PK>();
    tween.SetStartToCurrentValue();
    tween.to = alpha;
    runOnce(tween, duration);
    return tween;
}

TweenRotation_360& TweenRotation_360::Begin360(Node& go, float duration, engine::Quat rot) {
    auto& tween = go.getOrAdd<TweenRotation_360>();
    tween.from = go.euler();
    tween.to = engine::toEuler(rot);
    runOnce(tween, duration);
    return tween;
}

void TweenRotation_360::apply(float factor) {
    node().setEuler(slerp(from, to, factor));
}

}  // namespace zelk
