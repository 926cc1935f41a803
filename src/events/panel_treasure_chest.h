#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "foundation/window.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace engine {
class Animator;
class Particles;
}  // namespace engine
namespace ui {
class Label;
class Sprite;
}  // namespace ui

// One of the time bonus's chests: shut, or open with what it held.
class TreasureChest : public Component {
public:
    void Ani_Play(const BONUS_DATA& bonus, bool bOk);
    void Ani_Stop();
    void OnBTN_Choice();
    void FailColor();
    void AniEffect_Play();
    void AniEffect_Stop();

    std::function<void(uint8_t Number)> onCallBack_;
    uint8_t Number_ = 0;

private:
    void awake() override;

    Ref<engine::Animator> Animator_, chipAnimator_;
    Ref<Node> Ani_Chip_;
    Ref<engine::Particles> Particle_RQ_Change_;
    Ref<ui::Label> Label_RewardValue_;
    Ref<ui::Sprite> Sprite_RewardType_, Sprite_Open_, Sprite_TreasureChest_, Plate_;
};

// The time bonus's window: three chests to pick from over the day's track of chests opened.
class Panel_TreasureChest : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_TreasureChest_", WindowKind::FullScreen, WindowHome::Scene};
    static constexpr int kChests = 3;
    static constexpr int kSteps = 9;

    Panel_TreasureChest() : Window("events/panel_treasure_chest") {}

    void Show();
    void Hide() override;
    void OnBTN_Exit();
    void OnCallBack_Choice(uint8_t Number);
    // After a granted chest: the picked one opens on the payout, the others show what they held.
    void TreasureChest_ChoiceAni();
    void OpenCount();
    Vec3 GetPosition_ChoiceTC() const;

    std::array<Ref<TreasureChest>, kChests> TreasureChest_;
    uint8_t Choice_Number_ = 0;
    bool bSend_ = false;

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    // The wait until the next chest, as the lobby's button counts it.
    void update() override;

    std::array<Ref<ui::Label>, kSteps> Label_Date_;
    std::array<Ref<ui::Sprite>, kSteps> steps_;
    std::array<Ref<ui::Label>, 3> Label_Explain_;
    Ref<ui::Label> Label_OpenCount_;
    Ref<Node> Sprite_hand_;
    Ref<Node> Parent_NextChest_;
    Ref<ui::Label> Label_NextChest_;
    int64_t shownSeconds_ = -1;
};

}  // namespace zelk
