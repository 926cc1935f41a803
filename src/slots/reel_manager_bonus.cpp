#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/gfx/particles.h"
#include "slots/reel_manager.h"
#include "slots/view/audio_manager.h"
#include "slots/view/bonus_moving_wild.h"
#include "slots/view/each_reel.h"
#include "slots/view/sp_win_manager.h"
#include "slots/view/ui_menu.h"
#include "ui/label.h"

// The free spins and the jackpot as the reel controller plays them: the counter, the moving wilds and the extra-spin
// marks.
namespace zelk {

namespace {

constexpr double kIntroSeconds = 1.6;
constexpr double kNightSeconds = 0.6;
constexpr double kResultSeconds = 1.5;

}  // namespace

void ReelManager::Register_NewBornWild() {
    for (int reel = 0; reel < slots::kReels; ++reel) {
        for (int row = 0; row < slots::kRows; ++row) {
            if (layout_.grid().at(reel, row).symbol == slots::Constants::Symbol_Wild)
                mc_BonusWildEvent->AddNewWild(reel, row);
        }
    }
}

// The wilds on screen learn where the next grid has its wilds.
void ReelManager::placeNextWilds() {
    mc_BonusWildEvent->Clear_Member_act();
    for (int reel = 0; reel < slots::kReels; ++reel) {
        for (int row = 0; row < slots::kRows; ++row) {
            if (layout_.grid().at(reel, row).symbol == slots::Constants::Symbol_Wild)
                mc_BonusWildEvent->FindNewPlace(reel, row);
        }
    }
}

void ReelManager::FreeSpinDisplay_OnOff(bool on) {
    view_.node("FreeSpinCounter").setActive(on);
    view_.node("Msg").setActive(!on);
    if (on) FreeSpinDisplay_Update_Less();
}

// The spin that is turning counts off.
void ReelManager::FreeSpinDisplay_Update_Less() {
    view_.find<ui::Label>("Label_FreeSpins")->setText(std::to_string(layout_.bonus().remaining()));
}

// The marks just shown add their spins.
void ReelManager::FreeSpinDisplay_Update_Add() {
    view_.find<ui::Label>("Label_FreeSpins")->setText(std::to_string(layout_.bonus().remaining() + plusSpins_));
}

namespace {

constexpr float kNight = 0.45f;
// A fade-in step of 10 in a byte's 255.
constexpr float kDayStep = 10.0f / 255;

}  // namespace

void ReelManager::nightFalls() {
    view_.node("NightSky").setAlpha(kNight);
}

// The day comes back from full night, whatever the night showed last.
void ReelManager::SetFadeIn_Day() {
    nightFalls();
}

// One step of the day's return; true once the night is gone.
bool ReelManager::FadeIn_Day() {
    Node& night = view_.node("NightSky");
    night.setAlpha(std::max(0.0f, night.alpha() - kDayStep));
    return night.alpha() <= 0;
}

void ReelManager::ReelEffectWithParticle(bool on) {
    const Ref<engine::Particles> sparks = view_.find<engine::Particles>("ReelEffect");
    if (on) {
        sparks->play();
    } else {
        sparks->stop();
    }
}

bool ReelManager::FinishPlusSpinAni() {
    if (gameClock().now() < plusSpinsUntil_) return false;
    for (int p = 0; p < 15; ++p) view_.node(fmt::format("PlusSpin_{}", p)).setActive(false);
    plusSpins_ = 0;
    return true;
}

// The spin that brought three bonus symbols: they light up, the pay of the three is counted, night falls and the
// counter shows the free spins.
int ReelManager::StartProcess() {
    const double now = gameClock().now();
    switch (bonusStep_) {
        case 0:
            m_AudioM->PlayCommon(1);
            m_AudioM->PlayExtra(1);
            mc_UIMenu->SetBonusStartState(1);
            OnOff_3BonusAnimation(true, true, true);
            layout_.bonus().startCounter();
            mf_timer = now;
            bonusStep_ = 1;
            return 1;
        case 1:
            mc_UIMenu->BonusEventStartProcess();
            BonusSprAnimation_Update(std::min(19, static_cast<int>((now - mf_timer) * 15)));
            if (now - mf_timer < kIntroSeconds) return 1;
            OnOff_3BonusAnimation(false, true, false);
            mc_UIMenu->SetBonusStartState(4);
            mc_UIMenu->BonusEventStartProcess();
            mf_timer = now;
            bonusStep_ = 2;
            return 11;
        case 2:
            if (now - mf_timer < kNightSeconds) return 2;
            FreeSpinDisplay_OnOff(true);
            m_AudioM->PlayBonusBGMusic();
            mc_UIMenu->WinDisplay_SetState(7);
            mc_UIMenu->WinDisplay_UpdateTotalSumMoney(0, false);
            bonusStep_ = 0;
            return 100;
        default: return 100;
    }
}

// After the last free spin the total stays on show a moment; then the chips are counted in.
bool ReelManager::EndProcess() {
    const double now = gameClock().now();
    if (bonusStep_ == 0) {
        mc_UIMenu->WinDisplay_SetState(5);
        mf_timer = now;
        bonusStep_ = 1;
        return false;
    }
    if (now - mf_timer < kResultSeconds) return false;
    mc_UIMenu->UpdateNewCurchip(singleton.updateCurchip_display(), false);
    bonusStep_ = 0;
    return true;
}

}  // namespace zelk
