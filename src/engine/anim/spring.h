#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/node.h"

namespace zelk::engine {

// The share of the remaining way that a spring covers in that time: a thousandth of its strength each millisecond.
float springFactor(float strength, float seconds);

template <class T>
T springTowards(T from, T to, float strength, float seconds) {
    return glm::mix(from, to, springFactor(strength, seconds));
}

// Glides its node to a local position, fast at first, and disables itself on arrival.
class Spring final : public Component {
public:
    Vec3 target{0};
    float strength = 10;
    bool realTime = false;

    // Starts the node's spring, or aims it anew.
    static Spring& begin(Node& node, Vec3 target, float strength);

    // Called once on arrival, if the owner still lives. Aiming anew forgets it.
    Spring& then(const Object& owner, std::function<void()> callback);

private:
    void update() override;

    std::function<void()> then_;
    float arrivalDistance_ = 0;
};

}  // namespace zelk::engine
