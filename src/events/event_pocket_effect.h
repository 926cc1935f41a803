#pragma once

#include "engine/core/component.h"

namespace zelk {

// The lucky pocket bursting open over the screen: a second after it is made its sparks fly, and half a second later
// it stops them and goes.
class Event_PocketEffect : public Component {
public:
    static constexpr float kBurstDelay = 1.0f;
    static constexpr float kBurstSeconds = 0.5f;

private:
    void awake() override;
    Routine play();
};

}  // namespace zelk
