/*
 * Plays the free-spin bonus round the reels as two step machines, one for the intro and one for
 * the result, each meant to be called again and again until it returns 100. Both drive the same
 * panel and the same timer, so they must not run side by side. Each halts at step 10 until
 * Click_Close moves it to 20, with mb_StartPopUp telling which of the two panels the press belongs
 * to. The spin counter, the moving wilds and the night are helpers beside them, and the numbers
 * they show come from layout_.bonus() and layout_.grid().
 */
#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/gfx/particles.h"
#include "slots/reel_manager.h"
#include "slots/view/audio_manager.h"
#include "slots/view/bonus_moving_wild.h"
#include "slots/view/each_reel.h"
#include "slots/view/sp_win_manager.h"
#include "slots/view/ui_menu.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/text/format.h"

// The free spins and the jackpot as the reel controller plays them: the counter, the moving wilds and the extra-spin
// marks.
namespace zelk {

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

}  // namespace

// Reads the grid as it stands at the call, so layout_ must still hold the spin whose wilds are
// meant. A grid without wilds leaves mc_BonusWildEvent untouched.
void ReelManager::Register_NewBornWild() {
    for (int reel = 0; reel < slots::kReels; ++reel) {
        for (int row = 0; row < slots::kRows; ++row) {
            if (layout_.grid().at(reel, row).symbol == slots::Constants::Symbol_Wild)
                mc_BonusWildEvent->AddNewWild(reel, row);
        }
    }
}

// The wilds on screen learn where the next grid has its wilds.
void ReelManager::SetWild_NewPlace() {
    // The next result must already be in layout_ when this runs. On a grid without wilds the clear
    // is all that happens.
    mc_BonusWildEvent->Clear_Member_act();
    for (int reel = 0; reel < slots::kReels; ++reel) {
        for (int row = 0; row < slots::kRows; ++row) {
            if (layout_.grid().at(reel, row).symbol == slots::Constants::Symbol_Wild)
                mc_BonusWildEvent->FindNewPlace(reel, row);
        }
    }
}

// The counter and the message take turns: one is active exactly when the other is not. Switching
// on writes the number without a pop. Switching off also disables the pop's animator, which makes
// FreeSpinDisplay_AnimatorProcess return at once.
void ReelManager::FreeSpinDisplay_OnOff(bool on) {
    view_.node("FreeSpinCounter").setActive(on);
    view_.node("Msg").setActive(!on);
    if (on) {
        FreeSpinDisplay_Update_Less();
    } else {
        view_.node("mUILb_FreeSpin_No").get<engine::Animator>()->setEnabled(false);
    }
}

// The spin that is turning counts off.
void ReelManager::FreeSpinDisplay_Update_Less() {
    view_.find<ui::Label>("mUILb_FreeSpin_No")->setText(std::to_string(layout_.bonus().remaining()));
}

// The number pops up by one for a bonus symbol of the spin.
void ReelManager::FreeSpinDisplay_Update_Add() {
    // The bonus model supplies the number to show, through its own method of the same name.
    // FreeSpinDisplay_AnimatorProcess and CheckBonusSymbo_ForPlusSpin both test popsLeft() before
    // they call this.
    view_.find<ui::Label>("mUILb_FreeSpin_No")->setText(std::to_string(layout_.bonus().FreeSpinDisplay_Update_Add()));
    const Ref<engine::Animator> pop = view_.node("mUILb_FreeSpin_No").get<engine::Animator>();
    // The enabled animator doubles as the mark that a pop is under way, so it has to be on for
    // FreeSpinDisplay_AnimatorProcess to take the chain further.
    pop->setEnabled(true);
    pop->play("Pop");
}

// Once a frame in the free spins: each pop that ends starts the next, until every bonus symbol is counted.
void ReelManager::FreeSpinDisplay_AnimatorProcess() {
    const Ref<engine::Animator> pop = view_.node("mUILb_FreeSpin_No").get<engine::Animator>();
    // A disabled animator means no pops are running, and an unfinished clip is left to play on.
    if (!pop->enabled() || !(pop->finished() || pop->normalizedTime() >= 1)) return;
    if (layout_.bonus().popsLeft() > 0) {
        FreeSpinDisplay_Update_Add();
        return;
    }
    // The chain is over: the model is told first, then the animator goes off, so that the next
    // call returns at the test above instead of ending the pops again.
    layout_.bonus().endPops();
    pop->setEnabled(false);
}

namespace {

constexpr float kNight = 0.45f;
// The day comes back by 5 of a byte's 255 a step: in about a second.
constexpr float kDayStep = kNight * 5 / 255;

}  // namespace

void ReelManager::nightFalls() {
    // Full night at once; the gradual fall at the start of the bonus is done by step 3 of
    // StartProcess.
    view_.node("mUITxt_BGNight").setAlpha(kNight);
}

// The day comes back from full night, whatever the night showed last.
void ReelManager::SetFadeIn_Day() {
    nightFalls();
}

// One step of the day's return; true once the night is gone.
bool ReelManager::FadeIn_Day() {
    Node& night = view_.node("mUITxt_BGNight");
    // A step is 5/255 of full night, so about 51 calls bring the alpha from 0.45 to 0. The max
    // keeps it from going below zero. Further calls leave it at 0 and return true again.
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
    // SetPlusSpin moves this deadline on with each mark it places, so the last mark decides. With
    // no mark placed yet the deadline is 0 and the wait is over at once.
    if (gameClock().now() < plusSpinsUntil_) return false;
    // Clears all fifteen marks, lit or not; fifteen is also the limit at which
    // CheckBonusSymbo_ForPlusSpin stops placing them.
    for (int p = 0; p < 15; ++p) view_.node(fmt::format("PlusSpin_{}", p)).setActive(false);
    return true;
}

namespace {

// Full night, and the steps in which it falls: 10 of a byte's 255 at a time, from 30.
constexpr float kNightStart = kNight * 30 / 255;
constexpr float kNightStep = kNight * 10 / 255;
constexpr double kHighlightAfter = 0.2;
constexpr double kPanelAfter = 0.5;
constexpr double kResultShows = 3;
constexpr double kCountSeconds = 4;
// The highlight is timed in calls and not in seconds: 4 calls a picture and 20 pictures make 80
// calls of step 2.
constexpr int kStepsPerFrame = 4;
constexpr int kBonusFrames = 20;
constexpr Vec3 kIntroLabelAt{-3, -26, 0};
constexpr Vec3 kResultLabelAt{-3, -139, 0};
constexpr Vec3 kIntroLetteringAt{0, 90, 0};
constexpr float kIntroLetteringScale = 0.74f;

Ref<engine::Animator> animatorOf(const ui::Layout& view, std::string_view name) {
    return view.node(name).get<engine::Animator>();
}

// A disabled animator counts as done, so a step waiting on one cannot hang. A share below 1 lets
// the caller go on shortly before the clip's end: 0.95 means at 95 percent of it.
bool clipDone(const Ref<engine::Animator>& animator, float share = 1) {
    return !animator->enabled() || animator->normalizedTime() >= share || animator->finished();
}

void play(const Ref<engine::Animator>& animator, std::string_view clip) {
    // Enabled first, because the steps switch an animator off when its clip has run, and clipDone
    // would take one that is still off for finished.
    animator->setEnabled(true);
    animator->play(clip);
}

}  // namespace

// The sparks over the bonus symbols of the first, third and fifth reels.
void ReelManager::bonusSymbolSparks(bool on) {
    for (int reel = 0; reel < slots::kReels; reel += 2) {
        const Ref<engine::Particles> sparks =
            view_.at(fmt::format("Reel_{}", reel)).find<engine::Particles>("m_3BonusSymbolParticle");
        if (on) {
            sparks->play();
        } else {
            sparks->stop();
        }
    }
}

// Sets just the flag that bonusPanelWaiting() reads; the button faces are shown and hidden by the
// steps themselves.
void ReelManager::showResultButtons(bool live) {
    resultButtonsLive_ = live;
}

// A press counts at step 10 alone. The first one moves the step to 20, so a second press finds no
// match and does nothing, and presses during the fades are ignored as well.
void ReelManager::Click_Close() {
    if (mb_StartPopUp && mb_gameStartstate == 10) {
        layout_.bonus().startCounter();
        mb_gameStartstate = 20;
    } else if (!mb_StartPopUp && mb_gameEndstate == 10) {
        mb_gameEndstate = 20;
    }
}

// The spin that brought three bonus symbols: they light up, the pay of the three is counted, night falls, and the
// panel announces the eight free spins until the player closes it.
int ReelManager::StartProcess() {
    const double now = gameClock().now();
    const Ref<engine::Animator> panel = animatorOf(view_, "mUIP_result");
    Node& nightSky = view_.node("mUITxt_BGNight");
    // One step a call, in the order 0, 1, 2, 11, 3, 4, 5, 10, 20, 21. The number returned is the
    // step the next call will run, or 100 when the intro is over.
    switch (mb_gameStartstate) {
        case 0:
            // From here until step 20 Click_Close takes a press as meant for the intro.
            mb_StartPopUp = true;
            layout_.bonus().startCounter();
            ReelEffectWithParticle(false);
            OnOff_3BonusAnimation(false, true, false);
            BonusSprAnimation_Update(0);
            mc_UIMenu->SetBonusStartState(0);
            m_AudioM->PlayCommon(1);
            mf_timer = now;
            mb_gameStartstate = 1;
            break;
        case 1:
            if (now - mf_timer < kHighlightAfter) break;
            OnOff_3BonusAnimation(true, true, true);
            // Comes after the switch-on, which puts the symbol's still picture on the overlay; the
            // other way round that picture would replace the first frame.
            BonusSprAnimation_Update(0);
            bonusSymbolSparks(true);
            mc_UIMenu->SetBonusStartState(1);
            m_AudioM->PlayExtra(1);
            bonusFrameStep_ = 0;
            mf_timer = now;
            mb_gameStartstate = 2;
            break;
        case 2:
            ++bonusFrameStep_;
            // Calls 4, 8 and so on up to 80 show pictures 0, 1 and so on up to 19. Call 80 also
            // passes the test below and goes straight on to the clean-up.
            if (bonusFrameStep_ % kStepsPerFrame == 0) BonusSprAnimation_Update(bonusFrameStep_ / kStepsPerFrame - 1);
            if (bonusFrameStep_ < kBonusFrames * kStepsPerFrame) break;
            bonusSymbolSparks(false);
            OnOff_3BonusAnimation(false, true, false);
            BonusSprAnimation_Update(0);
            mc_UIMenu->SetSpinButton(2);
            nightSky.setAlpha(kNightStart);
            mb_gameStartstate = 11;
            break;
        // Lets one call pass at the starting darkness before the night deepens.
        case 11: mb_gameStartstate = 3; break;
        case 3:
            // From 30 by tens to 255 takes 23 calls: the 22nd reaches 250 and the 23rd would reach
            // 260. The min cuts that to exactly kNight, so the test below is met.
            nightSky.setAlpha(std::min(kNight, nightSky.alpha() + kNightStep));
            if (nightSky.alpha() >= kNight) {
                mf_timer = now;
                mb_gameStartstate = 4;
            }
            break;
        case 4:
            if (now - mf_timer < kPanelAfter) break;
            // The result uses this panel too, so each part is switched on or off explicitly: the
            // end lettering and the money belong to the result and would otherwise stay as it left
            // them.
            view_.node("mUIP_result").setActive(true);
            view_.node("m_Result_RedBoardSpr").setActive(true);
            view_.node("m_Result_BonusGameLetterSpr").setActive(true);
            view_.node("m_Result_EndLetterSpr").setActive(false);
            view_.node("Result_NewShowMoney").setActive(false);
            // The end's rise of the lettering leaves it higher and smaller than the announcement has it.
            view_.node("m_Result_BonusGameLetterSpr").setPosition(kIntroLetteringAt);
            view_.node("m_Result_BonusGameLetterSpr").setScale(Vec3{kIntroLetteringScale});
            play(panel, "Panel_In");
            view_.node("m_Result_Totalfreelabel").setPosition(kIntroLabelAt);
            // The eight is part of the text, while the counter switched on in the next step shows
            // what layout_.bonus() reports.
            view_.find<ui::Label>("m_Result_Totalfreelabel")->setText("Free Spin 8");
            mc_UIMenu->SetBonusStartState(4);
            mb_gameStartstate = 5;
            break;
        case 5:
            if (!clipDone(panel)) break;
            // The buttons go live once the panel has stopped moving, and step 10 then waits for
            // Click_Close.
            panel->setEnabled(false);
            showResultButtons(true);
            view_.node("mUIButt_Ok/Face").setActive(true);
            view_.node("mUIButt_Exit/Face").setActive(true);
            FreeSpinDisplay_OnOff(true);
            mb_gameStartstate = 10;
            break;
        case 10: break;
        case 20:
            m_AudioM->StopBG();
            play(panel, "PanelFade_Out");
            showResultButtons(false);
            ReelEffectWithParticle(false);
            // The intro no longer claims presses; from now on Click_Close looks at the result's
            // step.
            mb_StartPopUp = false;
            mb_gameStartstate = 21;
            break;
        case 21:
            if (!clipDone(panel)) break;
            view_.node("mUIP_result").setActive(false);
            panel->setEnabled(false);
            // The win display keeps the three bonus symbols' pay: the free spins' wins add to it, so that it ends
            // on the bonus's whole total, as the result panel counts it.
            m_AudioM->PlayBonusBGMusic();
            // Back to step 0, so that the next bonus starts from the beginning. This return also
            // skips the menu's call below, which the earlier steps make each time.
            mb_gameStartstate = 0;
            return 100;
        default: return 100;
    }
    mc_UIMenu->BonusEventStartProcess();
    return mb_gameStartstate;
}

// After the last free spin the panel counts the bonus's money in and the free spins played, and waits for the
// player.
uint8_t ReelManager::EndProcess(int64_t money) {
    const double now = gameClock().now();
    const Ref<engine::Animator> panel = animatorOf(view_, "mUIP_result");
    const Ref<engine::Animator> board = animatorOf(view_, "m_Result_RedBoardSpr");
    const Ref<engine::Animator> bonusLetter = animatorOf(view_, "m_Result_BonusGameLetterSpr");
    const Ref<engine::Animator> endLetter = animatorOf(view_, "m_Result_EndLetterSpr");
    const Ref<engine::Animator> okFace = animatorOf(view_, "mUIButt_Ok/Face");
    const Ref<engine::Animator> exitFace = animatorOf(view_, "mUIButt_Exit/Face");
    const Ref<ui::Label> total = view_.find<ui::Label>("m_Result_Totalfreelabel");
    const Ref<ui::Label> shownMoney = view_.find<ui::Label>("Result_NewShowMoney");
    // Moves the count on by one step and rewrites its label. It runs through steps 1 and 2, so the
    // count is already under way when the label is switched on at the end of step 1.
    const auto countMoney = [&] {
        mc_DisPlayMoney.UpdateMoneyCount();
        shownMoney->setText(ui::format("{0:N0}", mc_DisPlayMoney.GetCurrentCountMoney()));
    };
    // The order is 0, 1, 2, 3, 4, 10, 20, 21, then 100. The caller must pass the same money
    // throughout: step 0 starts the count with it and step 2 waits until the count has reached it.
    switch (mb_gameEndstate) {
        case 0:
            mb_StartPopUp = false;
            mc_DisPlayMoney.Initialize(money, false, false, kCountSeconds, kFrameSeconds);
            view_.node("mUIButt_Ok/Face").setActive(false);
            view_.node("mUIButt_Exit/Face").setActive(false);
            for (const char* name : {"m_Result_RedBoardSpr", "m_Result_EndLetterSpr", "m_Result_BonusGameLetterSpr"})
                view_.node(name).setActive(true);
            play(board, "Board_In");
            play(bonusLetter, "Letter_In");
            play(endLetter, "Blink");
            // The blink is chosen but held; step 1 starts it afresh when the panel is in.
            endLetter->setEnabled(false);
            view_.node("m_Result_Totalfreelabel").setPosition(kResultLabelAt);
            total->setText("");
            mi_Result_FreeSpincount = 0;
            mb_gameEndstate = 1;
            break;
        case 1:
            // This step runs on many calls, and the test makes the opening happen once. Without it
            // the clip would start again at each call and never be seen to finish.
            if (!view_.node("mUIP_result").activeSelf()) {
                view_.node("mUIP_result").setActive(true);
                play(panel, "Panel_In");
            }
            countMoney();
            if (!clipDone(panel)) break;
            panel->setEnabled(false);
            board->setEnabled(false);
            bonusLetter->setEnabled(false);
            play(endLetter, "Blink");
            shownMoney->node().setActive(true);
            mf_timer = now;
            mb_gameEndstate = 2;
            break;
        case 2:
            countMoney();
            // One spin more a call until the total is reached, so a bonus of ten spins is counted
            // up in ten calls.
            if (mi_Result_FreeSpincount < layout_.bonus().GetGOrderTotal()) ++mi_Result_FreeSpincount;
            total->setText(ui::format("Total Free Spin {0}", mi_Result_FreeSpincount));
            // Both must hold: three seconds have passed and the money is fully counted. With money
            // 0 the count holds nothing up and the three seconds alone decide.
            if (now - mf_timer < kResultShows || mc_DisPlayMoney.GetCurrentCountMoney() < money) break;
            play(board, "Fade_Out");
            play(bonusLetter, "Fade_Out");
            play(endLetter, "BlinkOut_Out");
            mb_gameEndstate = 3;
            break;
        case 3:
            // The lettering goes at 95 percent of its fade and the board at the full end of its
            // own. The activeSelf tests keep each branch from running twice, and it is the board's
            // end that leads to the next step.
            if (view_.node("m_Result_BonusGameLetterSpr").activeSelf() && clipDone(bonusLetter, 0.95f)) {
                view_.node("m_Result_EndLetterSpr").setActive(false);
                view_.node("m_Result_BonusGameLetterSpr").setActive(false);
                bonusLetter->setEnabled(false);
                endLetter->setEnabled(false);
            }
            if (view_.node("m_Result_RedBoardSpr").activeSelf() && clipDone(board)) {
                m_AudioM->StopBonusGameBG();
                view_.node("m_Result_RedBoardSpr").setActive(false);
                board->setEnabled(false);
                view_.node("mUIButt_Ok/Face").setActive(true);
                view_.node("mUIButt_Exit/Face").setActive(true);
                play(okFace, "Face_In");
                play(exitFace, "Face_In");
                mb_gameEndstate = 4;
            }
            break;
        case 4:
            // Both faces were started in the same call, so watching one is enough.
            if (!clipDone(okFace, 0.95f)) break;
            okFace->setEnabled(false);
            exitFace->setEnabled(false);
            // The clip is cut at 95 percent, so the full size is set by hand.
            view_.node("mUIButt_Ok/Face").setScale(Vec3{1});
            view_.node("mUIButt_Exit/Face").setScale(Vec3{1});
            showResultButtons(true);
            mb_gameEndstate = 10;
            break;
        case 10: break;
        case 20:
            play(panel, "PanelFade_Out");
            showResultButtons(false);
            if (layout_.bonus().BigWin()) m_AudioM->PlayCommon(4);
            mb_gameEndstate = 21;
            break;
        case 21:
            if (!clipDone(panel)) break;
            view_.node("mUIP_result").setActive(false);
            panel->setEnabled(false);
            shownMoney->node().setActive(false);
            // The chips in the menu are refreshed after the panel has gone, not while it still
            // covers the scene.
            mc_UIMenu->UpdateNewCurchip(singleton.updateCurchip_display(), false);
            // Step 0 makes Check_Able_To_UpdateChip() false again and readies the next bonus.
            mb_gameEndstate = 0;
            return 100;
        default: return 100;
    }
    return mb_gameEndstate;
}

}  // namespace zelk
