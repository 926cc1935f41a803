#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "foundation/popup/shared_window.h"

namespace zelk {

class Panel_RewardBoxEffect;

// The box itself: it drops, opens and bursts.
class Panel_RewardBoxEffect_Anim : public Component {
public:
    explicit Panel_RewardBoxEffect_Anim(Panel_RewardBoxEffect& owner);

    void StartAnim();
    void Hide();
    void RecvAnim_BoxMoveDone();

private:
    enum Lid { kClosed, kOpening, kOpen };

    void awake() override;
    void showLid(Lid lid);
    Routine EM_Open();

    Ref<Panel_RewardBoxEffect> Panel_RewardBoxEffect_;
    Ref<engine::TweenPosition> TwP_Box;
    std::vector<Ref<Node>> Spr_Box;
    Ref<Node> OBJ_OpenEffect;
};

// The gift box from which a mail's reward comes. Its node is active exactly while it shows.
class Panel_RewardBoxEffect : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_RewardBoxEffect_", WindowKind::Effect};

    void Show();
    void Hide();

    void RecvAnim_PlayBoxDropSound();
    void RecvAnim_PlayBoxOpenSound();
    void RecvAnim_SetChipApearTime() { IsChipApearTime = true; }
    void RecvAnim_AnimationDone() { startRoutine(EM_WaitAndHide()); }

    // False from Show until the box is open: the money waits for it.
    bool IsChipApearTime = true;

private:
    void awake() override;
    Routine EM_WaitAndHide();

    Ref<Node> Obj_Effect;
    Ref<Panel_RewardBoxEffect_Anim> Panel_RewardBoxEffect_Anim_;
};

}  // namespace zelk
