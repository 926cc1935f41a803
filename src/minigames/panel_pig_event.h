#pragma once

#include <array>

#include "engine/core/routine.h"
#include "foundation/window.h"
#include "minigames/protocol/pig_records.h"

namespace zelk {

namespace engine {
class Animator;
}
class Particle_Ani;

// The golden piggy bank: what it holds, the hammers, and the breaking of it with its payout.
class Panel_PIG_EVENT : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_PIG_EVENT_", WindowKind::FullScreen};
    // From the hammer's fall to the popup's close.
    static constexpr double kStepSeconds = 0.7;
    static constexpr double kRewardSeconds = 2.5;
    static constexpr double kCloseSeconds = 0.15;

    Panel_PIG_EVENT() : Window("minigames/panel_pig_event") {}

    void Show();
    void Hide() override;
    void Hide_Ani();
    void Refresh_PIG_Chip();
    void PigShake_Ani();
    void PlayBMG();
    void OnBTN_GoldHammer_Use();
    void SendGoldHammer_Use();
    void OnGoldHammerUse_Result(const SC_RST_GOLDHAMMER_USE& pSC_RST_GOLDHAMMER_USE);
    void OnBTN_Close();
    void OnBTN_Help();
    void OnBTN_Shop();

    Ref<engine::Animator> Animator_Pig_;
    Ref<engine::Animator> Animator_Mammer_;
    std::array<Ref<Particle_Ani>, 2> Particle_Ani_;

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    void onClosed() override;
    Routine EM_Ani(SC_RST_GOLDHAMMER_USE pSC_RST_GOLDHAMMER_USE);
};

}  // namespace zelk
