#pragma once

#include <functional>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/node.h"

namespace zelk {

// Bounces a popup in and out. The action runs when the bounce is over.
class QvPlivPopupScale : public Component {
public:
    void Show(std::function<void()> action = {});
    // Leaves the node active and small: deactivating it is the action's business.
    void Hide(std::function<void()> action = {});

    float StartEndX_ = 0.5f;
    float StartEndY_ = 0.5f;
    float DownTime1st_ = 0.15f;
    float upTime_ = 0.1f;
    float DownTime2nd_ = 0.2f;

private:
    struct Leg {
        Vec3 scale;
        float seconds;
        Ease ease;
    };

    Routine EM_Bounce(std::vector<Leg> legs, std::function<void()> action);
};

}  // namespace zelk
