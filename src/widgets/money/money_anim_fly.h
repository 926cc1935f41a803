#pragma once

#include <cstdint>

#include "engine/anim/curve.h"
#include "engine/core/node.h"
#include "foundation/enums/reward_type.h"

namespace zelk {

class Panel_MoneyAnim;

// One small icon on its way to a counter. A single clock moves it and ends it, so it credits its value exactly once.
class MoneyAnim_Fly : public Component {
public:
    static constexpr float TIME_ANIM = 0.7f;
    static constexpr float TIME_ANIM23 = TIME_ANIM * 2 / 3;
    // An icon for a counter left of this swings out to it first.
    static constexpr float DEFAULT_FLY_X = 300;

    explicit MoneyAnim_Fly(Panel_MoneyAnim& panel);

    void Set(REWARD_TYPE tType, int64_t tVal, Vec3 tStartPos);
    // Credits the value and destroys the icon.
    void OnMoneyFlyFinished();

private:
    void awake() override;
    void update() override;
    void StartFlyAnim();
    float flightX() const;

    Ref<Panel_MoneyAnim> Panel_MoneyAnim_;
    Ref<Node> TR_MoneySprite;
    engine::Curve TwPosX;
    engine::Curve TwPosX2;
    engine::Curve TwPosY;
    REWARD_TYPE Type{};  // NONE
    int64_t Value = 0;
    Vec3 StartPos{0};
    Vec3 TargetPos{0};
    float TimeCnt = 0;
};

}  // namespace zelk
