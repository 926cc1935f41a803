#pragma once

#include "engine/core/node.h"

namespace zelk {

// An icon that hops by itself, each hop a little different in pace.
class QvShakingICon : public Component {
public:
    static constexpr bool kCloneable = true;

    float fMoveTime_ = 0.2f;
    float fTerm_ = 1;
    float fYMove_ = 30;
    float fRandValue_ = 0.4f;

private:
    void update() override;
    void onDisable() override;
    Routine EM_Hop();

    Vec3 ground_{0};
    bool bShaking_ = false;
};

// Sweeps its child "TR_LightSprite" from left to right every few seconds.
class UI_Light_Effect : public Component {
public:
    static constexpr bool kCloneable = true;

    float SPEED_MOVE = 1200;
    float DELAY_MOVE = 3;

private:
    void start() override;
    void update() override;

    Ref<Node> TR_LightSprite;
    float TimeCnt = 0;
    bool IsMoving = false;
};

// Scrolls the stretched picture on its node without end.
class UVAnimation : public Component {
public:
    static constexpr bool kCloneable = true;

    // Whole pictures a second.
    Vec2 animRate{0, 1};

private:
    void update() override;
};

}  // namespace zelk
