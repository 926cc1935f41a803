#pragma once

#include <functional>

#include "engine/core/node.h"

namespace zelk {

// Fades its node, which the caller activates and deactivates. A new fade drops the action of a running one.
class FadeInOut : public Component {
public:
    static constexpr bool kCloneable = true;

    // The action runs a third of the way in.
    void Show(std::function<void()> action = {});
    // The action runs at the end.
    void Hide(std::function<void()> action = {});

private:
    void fade(float from, float to, float actionDelay, std::function<void()> action);
};

}  // namespace zelk
