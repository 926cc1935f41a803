/*
 * Moves and turns cards a little in each frame. Each Begin reuses or adds the spring on the node,
 * sets it up and enables it; update then does the work. SpringPosition_PK and SpringTilt_PK end
 * themselves through finish, while SpringAngle_PK runs until it is disabled.
 */
#include "widgets/grids/springs.h"

#include "engine/anim/spring.h"
#include "engine/core/clock.h"

namespace zelk {
namespace {

// Shares of the squared distance at the start.
constexpr float kWorldArrival = 0.001f;
constexpr float kLocalArrival = 0.00001f;

float squaredDistance(Vec3 from, Vec3 to) {
    return glm::dot(to - from, to - from);
}

// Drops the listener of the last run, so a caller sets onFinished after Begin. worldSpace and
// ignoreTimeScale keep their values from before.
template <class Spring>
Spring& restart(Node& object, float degrees, float strength) {
    Spring& spring = object.getOrAdd<Spring>();
    spring.degrees = degrees;
    spring.strength = strength;
    spring.onFinished = nullptr;
    spring.setEnabled(true);
    return spring;
}

}  // namespace

void CardSpring::moveTo(Vec3 position) {
    if (worldSpace) {
        node().setWorldPosition(position);
    } else {
        node().setPosition(position);
    }
}

void CardSpring::turnTo(float angle) {
    if (worldSpace) {
        node().setWorldRotation(engine::fromEuler({0, angle, 0}));
    } else {
        node().setEuler({0, angle, 0});
    }
}

float CardSpring::step() const {
    return engine::springFactor(strength, ignoreTimeScale ? gameClock().realDelta() : gameClock().delta());
}

void CardSpring::finish() {
    setEnabled(false);
    // Calls a copy, because a listener that starts this spring again clears onFinished while it is
    // still running.
    if (const auto listener = onFinished) listener();
}

SpringPosition_PK& SpringPosition_PK::Begin(Node& object, Vec3 pos, float strength, bool bAangle, Vec3 root_pos,
                                            float degrees) {
    // A finished spring has to measure its new way afresh; one that is still running keeps its
    // threshold when it is sent elsewhere. This must precede restart, which enables the spring.
    if (const auto old = object.get<SpringPosition_PK>(); old && !old->enabled()) old->mThreshold = 0;
    auto& spring = restart<SpringPosition_PK>(object, degrees, strength);
    spring.target = pos;
    spring.bAangle = bAangle;
    spring.root_pos = root_pos;
    return spring;
}

void SpringPosition_PK::update() {
    const Vec3 from = position();
    // A local way of 2 units gives 4 * 0.00001, so the card has arrived when it is about 0.006
    // away.
    if (mThreshold == 0) mThreshold = squaredDistance(from, target) * (worldSpace ? kWorldArrival : kLocalArrival);

    const Vec3 next = glm::mix(from, target, step());
    // On a very short way the steps round to nothing before the threshold is reached.
    const bool stalled = next == from && step() > 0;
    // A step of 0 moves nothing either, but does not count as stalled, so the glide can go on
    // later.
    const bool arrived = stalled || squaredDistance(next, target) <= mThreshold;
    moveTo(arrived ? target : next);
    if (bAangle) turnTo((root_pos - position()).x * degrees);
    if (arrived) finish();
}

SpringAngle_PK& SpringAngle_PK::Begin(Node& object, Vec3 target, float degrees, float strength) {
    auto& spring = restart<SpringAngle_PK>(object, degrees, strength);
    spring.target = target;
    return spring;
}

void SpringAngle_PK::update() {
    turnTo((target - position()).x * degrees);
}

SpringTilt_PK& SpringTilt_PK::Begin(Node& object, float tagetAngle, float degrees, float strength) {
    auto& spring = restart<SpringTilt_PK>(object, degrees, strength);
    spring.tagetAngle = tagetAngle;
    return spring;
}

void SpringTilt_PK::update() {
    const Vec3 delta = position() - std::exchange(mLastPos, position());
    // Movement along x adds to the angle and each step draws it back towards tagetAngle: at 30
    // degrees a unit, a move of 0.1 adds 3 degrees.
    mAngle = glm::mix(mAngle + delta.x * degrees, tagetAngle, step());
    const bool still = delta == Vec3(0);
    turnTo(still ? tagetAngle : -mAngle);
    if (still) finish();
}

}  // namespace zelk
