#pragma once

#include "engine/anim/tween.h"
#include "foundation/enums/declarations.h"

namespace zelk {

// The large icon that announces a gain: it jumps up, comes down and steps aside for the amount.
class MoneyAnim_Move : public Component {
public:
    void Init();
    // Activates its node, so run it on another component. It ends as the step aside begins.
    Routine Move(REWARD_TYPE tType);
    void SetWaveAnim() { play("TwMoney_UpDnWave"); }

    bool IsAnimDone = true;

private:
    void awake() override;
    void showPicture(REWARD_TYPE type);
    // The layout's tweens only hold settings; TwMove_Cur plays them all.
    void CopyTweenValue(std::string_view tp);
    void play(std::string_view tp);

    Ref<Node> TR_Money;
    Ref<engine::TweenPosition> TwMove_Cur;
};

}  // namespace zelk
