/*
 * Moves a node a share of the remaining way each frame until it is close enough to snap onto the
 * target. begin sets up and enables the node's one spring, and update disables it on arrival.
 */
#include "engine/anim/spring.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"

namespace zelk::engine {

// At strength 10, 16 ms cover 1 - 0.99^16, about 15 percent. Longer frames count as one second.
float springFactor(float strength, float seconds) {
    const float milliseconds = std::round(std::min(seconds, 1.0f) * 1000);
    return 1 - std::pow(1 - std::clamp(strength / 1000, 0.0f, 1.0f), milliseconds);
}

Spring& Spring::begin(Node& node, Vec3 target, float strength) {
    Spring& spring = node.getOrAdd<Spring>();
    spring.target = target;
    spring.strength = strength;
    spring.then_ = nullptr;
    // The approach never quite ends by itself, so a thousandth of the way, and at least 0.001,
    // counts as arrived.
    spring.arrivalDistance_ = std::max(glm::distance(node.position(), target) / 1000, 1e-3f);
    spring.setEnabled(true);
    return spring;
}

Spring& Spring::then(const Object& owner, std::function<void()> callback) {
    then_ = whileAlive(owner, std::move(callback));
    return *this;
}

void Spring::update() {
    const float seconds = realTime ? gameClock().realDelta() : gameClock().delta();
    const Vec3 position = springTowards(node().position(), target, strength, seconds);
    const bool arrived = glm::distance(position, target) <= arrivalDistance_;
    node().setPosition(arrived ? target : position);
    if (!arrived) return;

    setEnabled(false);
    // Disabled and emptied first, so that the callback may begin this spring again.
    if (const auto callback = std::exchange(then_, nullptr)) callback();
}

}  // namespace zelk::engine
