#pragma once

#include "engine/anim/animator.h"
#include "engine/core/node.h"

namespace zelk {

// Jolts its node about the origin, so it goes on a node round the camera. A node that has an animator already brings
// its own clip "Camera_Shake".
class CameraShake : public Component {
public:
    void Shake() { Animator_->play("Camera_Shake"); }

private:
    void awake() override {
        Animator_ = node().get<engine::Animator>();
        if (!Animator_) Animator_ = node().add<engine::Animator>("widgets/effects");
    }

    Ref<engine::Animator> Animator_;
};

}  // namespace zelk
