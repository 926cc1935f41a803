#pragma once

#include "engine/anim/tween.h"

namespace zelk {

// The bump of a counter's icon as money lands on it.
class Effect_UserInfo : public Component {
public:
    explicit Effect_UserInfo(Node& icon) : Obj_Anim(icon) {}

    void StartAnim() {
        Obj_Anim->setScale(kBumpScale);
        engine::tweenScale(*Obj_Anim, Vec3(1), kBumpSeconds);
    }

private:
    static constexpr Vec3 kBumpScale{1.3f, 1.3f, 1};
    static constexpr float kBumpSeconds = 0.1f;

    Ref<Node> Obj_Anim;
};

}  // namespace zelk
