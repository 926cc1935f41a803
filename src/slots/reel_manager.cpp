/*
 * Runs one slot machine as a state machine: m_Gamestate holds the current step, frameStep() and
 * fixedStep() advance it, and clicks push it along. A spin leaves 0 for 1 in ClickSpin(), passes 6
 * and 3, or 2 and 4 after a tap, reaches 7 while the reels stop, and 8, where evaluate() chooses
 * what to show. The result type in mc_SlotCtrl decides between a normal win, the start of a bonus,
 * a free spin and a jackpot. The web routines report through singletonUser, whose request flags
 * hold the reels until the answer is in.
 */
#include "slots/reel_manager.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/clock.h"
#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "slots/slot_manager.h"
#include "slots/view/audio_manager.h"
#include "slots/view/bg_animation.h"
#include "slots/view/bonus_moving_wild.h"
#include "slots/view/each_reel.h"
#include "slots/view/jackpot_ctrl.h"
#include "slots/view/sp_win_manager.h"
#include "slots/view/ui_menu.h"
#include "ui/button.h"
#include "ui/label.h"

namespace zelk {

using slots::EachReel;
using slots::MYSLOT_RESULTTYPE;

namespace {

// The pause in state 0 before a spin starts by itself, in autospin or in the bonus. A press on the
// spin button does not wait for it.
constexpr double kNextSpinSeconds = 0.5;
constexpr double kTapStopStep = 0.015;
constexpr double kNaturalStopStep = 0.3;
constexpr double kQuickFreeSpinStopStep = 0.2;
// The shortest run of a spin without quick mode, counted from the moment the last reel reaches
// full speed. A tap can cut it short.
constexpr double kSlowSpinSeconds = 0.8;
constexpr double kQuickSpinLongest = 0.4;

}  // namespace

ReelManager::ReelManager()
    : singleton(slots::singletonUser::GetInstance()),
      singleton_PointManager(slots::singleton_PointManager::GetInstance()),
      random_(std::random_device{}()) {}

ReelManager::~ReelManager() = default;

// Only creates and finds the parts; start() wires them together, so it has to come second. The
// layout needs one Reel_ node per reel, and the fixed indexes 2 and 4 used further down need
// kReels to be at least 5.
void ReelManager::awake() {
    view_ = ui::Layout::load(node(), "slots/my_game");
    Node& root = view_.root();
    m_AudioM = root.add<slots::AudioManager>();
    for (int i = 0; i < slots::kReels; ++i) m_Reel[i] = view_.node(fmt::format("Reel_{}", i)).add<EachReel>();
    mc_UIMenu = root.add<slots::UIMenu>();
    m_SPWinEffect = view_.node("SpWin_BG").add<slots::SpWin_Manager>();
    m_JPot = view_.node("JackPot").add<slots::JackPotCtrl>();
    mc_BonusWildEvent = view_.node("MovingWilds").add<slots::BonusMovingWild>();
    mc_BGAniControl = view_.node("BGAnimation").add<slots::BGAnimation>();
    mUILb_UserNickName = view_.find<ui::Label>("mUILb_UserNickName");
    BTN_GoTo_Lobby_ = view_.find<ui::Button>("BTN_GoTo_Lobby_");
    mUI_TestLabel_Wrongchip = view_.find<ui::Label>("mUI_TestLabel_Wrongchip");
    note_ = view_.find("Note_");

    view_.onClick("mUIB_SpinButton", this, &ReelManager::ClickSpin);
    view_.onClick("StopArea", this, &ReelManager::ClickStopSpin_By_BGCollider_AutoStop);
    view_.onClick("Backdrop", this, &ReelManager::ClickStopSpin_By_BGCollider_AutoStop);
    // The lobby's button asks the same question as the back key.
    view_.onClick("mUIButt_Ok", this, &ReelManager::Click_Close);
    view_.onClick("mUIButt_Exit", this, &ReelManager::Click_Close);
    view_.onClick("BTN_GoTo_Lobby_", this, [] { SlotManager::Instance().OnBTN_Android_BackButton(); });
}

void ReelManager::start() {
    ProjectState = N_PROJECTSTATE::PS_TEST_SEVER;
    // These flags live in the shared singletonUser and may still be set from an earlier visit.
    // They are cleared before the user info request starts; cleared afterwards, they could wipe
    // out what the routine had already reported.
    singleton.Set_ServiceFailed(false);
    singleton.ClearServerAccess();
    singleton.Set_RequestState(false, false);
    startRoutine(mc_Web.WebRequest_UserInfoRequest_POST());
    InitWinLine();
    if (!singleton_PointManager.CheckPlatForm_And_ReadData()) singleton_PointManager.ReQuestMakeStmbolData();
    singleton_PointManager.SetMin_MaxPoint();
    layout_.seed(random_());
    for (int i = 0; i < slots::kReels; ++i) {
        m_Reel[i]->SetOwnReelNumber(static_cast<uint8_t>(i));
        m_Reel[i]->wire(layout_.grid(), *m_AudioM, random_);
    }
    layout_.NoWin_FakeBonus_Init();
    mc_UIMenu->wire(view_, *m_AudioM);
    m_SPWinEffect->wire(view_, *m_AudioM, random_);
    m_JPot->wire(view_, *m_AudioM, random_);
    mc_BonusWildEvent->wire(view_);
    mc_BGAniControl->wire(view_, random_);
    // Until update() sees server access, the name label keeps its loading text and ClickSpin()
    // turns every press away.
    mb_server_set = false;
    mUILb_UserNickName->setKey("SLOT_NICK_LOADING");
    mc_SlotCtrl.Set_SlotResultType(MYSLOT_RESULTTYPE::NORMAL);
    mc_SlotCtrl.Set_SlotType_Server(slots::N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL);
    m_Gamestate = 0;
    mf_timer = gameClock().now();
}

bool ReelManager::Check_EnoughCurChip(bool message) {
    const bool enough = singleton.Check_EnoughChip();
    if (!enough && message) mc_UIMenu->OnMsg_NotEnoughCurChip(true);
    return enough;
}

bool ReelManager::allReels(uint8_t spinState) const {
    return std::ranges::all_of(m_Reel, [spinState](const auto& reel) { return reel->GetSpinState(spinState); });
}

void ReelManager::disableSystemButtons(bool disabled) {
    mc_UIMenu->On_Off_UISystmButton(!disabled);
}

// Starts a spin from rest (state 0) or from a win still on show (state 30). The button calls it,
// and so does frameStep() for autospin and free spins. The type read here is the one left by the
// last spin, since a paid spin's result is only known once its reply is in.
void ReelManager::ClickSpin() {
    if (!singleton.IsServerAccess() || singleton.IsServiceFailed()) return;
    const MYSLOT_RESULTTYPE type = mc_SlotCtrl.Get_SlotResultType();
    if (type == MYSLOT_RESULTTYPE::BONUS) {
        // A free spin goes ahead even when the balance is below the bet; only a note appears. Any
        // other type returns below with a message.
        if (!singleton.Check_EnoughChip()) {
            note_->setActive(true);
            mUI_TestLabel_Wrongchip->setText(tr("SLOT_NOTE_BONUS_CHIP", singleton.Get_CurChip()));
        }
    } else if (!Check_EnoughCurChip(true)) {
        mc_UIMenu->SetSpinButton(8);
        return;
    }
    if (m_Gamestate != 0 && m_Gamestate != 30) return;
    if (layout_.bonus().Endgame() && type == MYSLOT_RESULTTYPE::BONUS) return;
    // While a win is still counting up, the first press only completes the count. It takes another
    // press to start the next spin.
    if (m_Gamestate == 30 && !mc_UIMenu->WinDisplay_CheckDoneUpdateMoney()) {
        mc_UIMenu->WinDisplay_UpdateMoney_Instant();
        return;
    }
    if (type == MYSLOT_RESULTTYPE::NORMAL || type == MYSLOT_RESULTTYPE::JACKPOT) {
        if (mb_lastSpinWon) {
            mc_UIMenu->WinDisplay_SetState(7);
            layout_.winLines().Clear();
        }
        mc_UIMenu->SetSpinButton(1);
    } else if (type == MYSLOT_RESULTTYPE::BONUS && mb_lastSpinWon) {
        mc_UIMenu->WinDisplay_SetState(6);
        layout_.winLines().Clear();
    }
    hideLine();
    if (mc_UIMenu->IsQuickSpinOn()) {
        // Four quick spins in five get no extra running time, and one in five gets a random one
        // below 0.4. A draw of 3 gives 0; a draw of 0 may give 0.25.
        std::uniform_int_distribution<int> fifth(0, 4);
        mf_QuickSpinTime =
            fifth(random_) != 0 ? 0 : std::uniform_real_distribution<double>(0, kQuickSpinLongest)(random_);
        for (const auto& reel : m_Reel) reel->SpinStart(0);
    } else {
        mf_QuickSpinTime = kSlowSpinSeconds;
        for (int i = 0; i < slots::kReels; ++i) m_Reel[i]->SpinStart(i);
    }
    mc_UIMenu->mb_ChangedBet = 0;
    if (type != MYSLOT_RESULTTYPE::BONUSCONFIRM) {
        if (type == MYSLOT_RESULTTYPE::BONUS) {
            // A free spin asks the service for nothing: its grid, win kind and win are worked out
            // here, at the start of the spin, and no finish is sent.
            layout_.ControlSharePoint(mc_SlotCtrl);
            layout_.Confirm_ControlSharePoint(mc_SlotCtrl);
            mb_winkind = layout_.winKind();
            ml_WinMoney100_BetTimes = layout_.winMoney();
            mi_saveTotalBetTimes = singleton.Get_TotlaBetTimes();
            SetWild_NewPlace();
        } else if (mc_SlotCtrl.Check_Need_ServerRequest()) {
            // Marked as waiting before the routine starts, so that this line cannot overwrite
            // flags the routine sets itself.
            singleton.Set_RequestState(true, false);
            startRoutine(mc_Web.WebRequest_SpinRequest_POST(singleton.Get_TotlaBetTimes()));
        }
    }
    mb_reelspinsoundOn = !mc_UIMenu->IsQuickSpinOn();
    mb_spinSoundFlag = false;
    m_Gamestate = 1;
    EndAnimtaion_All(false);
}

// Takes in the spin reply. True means it has been dealt with, whether accepted or refused; false
// means there is nothing to take in yet. The grid and the win are settled here because states 3
// and 4 stop the reels on them afterwards.
bool ReelManager::CheckServerReply() {
    if (!singleton.waitingRequest() || !singleton.ReceivedRequest()) return false;
    const bool accepted = mc_SlotCtrl.UpdateSpinRequest();
    // With both flags down, states 3 and 4 hold the reels until ReceivedRequest() is true again.
    // The refused branch raises it at once, as it has nothing more to wait for.
    singleton.Set_RequestState(false, false);
    if (!accepted) {
        // A refused spin takes nothing and pays nothing: the reels stop on a grid without a win, and no finish is sent.
        layout_.ControlSharePoint(mc_SlotCtrl);
        mb_winkind = 0;
        ml_WinMoney100_BetTimes = 0;
        singleton.Set_RequestState(false, true);
        if (mc_UIMenu->mb_autospinOn()) mc_UIMenu->SetSpinButton(7);
        refusal_ = singleton.LastSpinResult();
        return true;
    }
    layout_.ControlSharePoint(mc_SlotCtrl);
    auto finish = layout_.Confirm_ControlSharePoint(mc_SlotCtrl);
    // When the layout does not confirm the result, it is built a second time and the note is
    // shown. finish is replaced along with it, so that the report describes the grid the reels
    // will stop on and not the discarded one.
    if (!layout_.Confirmed()) {
        layout_.ControlSharePoint(mc_SlotCtrl);
        finish = layout_.Confirm_ControlSharePoint(mc_SlotCtrl);
        note_->setActive(true);
        mUI_TestLabel_Wrongchip->setText(tr("SLOT_NOTE_BONUS_LAYOUT"));
    }
    mb_winkind = layout_.winKind();
    ml_WinMoney100_BetTimes = layout_.winMoney();
    mi_saveTotalBetTimes = singleton.Get_TotlaBetTimes();
    if (mc_SlotCtrl.Get_SlotResultType() == MYSLOT_RESULTTYPE::NORMAL) note_->setActive(false);
    if (finish) sendFinish(*finish);
    return true;
}

// The player is told why the service took no bet: the menu's message says it over the reels.
void ReelManager::tellRefusal(slots::N_SLOT_REQ_RESULT result) {
    using enum slots::N_SLOT_REQ_RESULT;
    switch (result) {
        case SSR_FAILED_MONEY_UNDER: mc_UIMenu->OnMsg_NotEnoughCurChip(true); return;
        case SSR_FAILED_SLOT_NOT_ACTIVE: mc_UIMenu->ShowMessage("SLOT_REFUSED_NOT_ACTIVE"); return;
        case SSR_FAILED_LEVEL_UNDER: mc_UIMenu->ShowMessage("SLOT_REFUSED_LEVEL"); return;
        default: mc_UIMenu->ShowMessage("SLOT_REFUSED"); return;
    }
}

void ReelManager::sendFinish(const slots::SpinFinish& finish) {
    // No report is sent in this mode, so no reply could raise the received flag. It is raised
    // here, or states 3 and 4 would hold the reels for good.
    if (ProjectState == N_PROJECTSTATE::PS_TEST_ORIGIN) {
        singleton.Set_RequestState(false, true);
        return;
    }
    startRoutine(mc_Web.WebRequestScreenDataReQuest_POST(finish.betAmount, finish.gameSeq, finish.paid, finish.unpaid,
                                                         finish.screenData));
}

// The service could not be reached, or refused: the reels stop without a win and the machine may be left.
void ReelManager::failStop() {
    // update() gets here on every frame while the failure lasts and the state is between 1 and 6.
    // The flag keeps the reset and the popup to one time.
    if (mb_failureShown) return;
    mb_failureShown = true;
    mc_SlotCtrl.Set_SlotResultType(MYSLOT_RESULTTYPE::NORMAL);
    mc_SlotCtrl.Set_SlotType_Server(slots::N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL);
    layout_.SetNoWinResult(false);
    layout_.winLines().Clear();
    mb_winkind = 0;
    ml_WinMoney100_BetTimes = 0;
    // The web client's fail() left both flags down. Raising the received one opens states 3 and 4,
    // so that the reels can stop on the grid without a win; otherwise they would spin on and
    // mayLeave() would stay false.
    singleton.Set_RequestState(false, true);
    if (mc_UIMenu->mb_autospinOn()) mc_UIMenu->SetSpinButton(7);
    showFailure();
}

void ReelManager::showFailure() {
    // Set here as well as in failStop(), because update() calls this directly when the service
    // fails in state 0. Without it, a new popup would be added on every frame.
    mb_failureShown = true;
    note_->setActive(true);
    mUI_TestLabel_Wrongchip->setText(tr(STRING_NUMBER::ERROR_OCCURRED));
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr(STRING_NUMBER::ERROR_OCCURRED));
}

// The plaques show the three jackpot prizes for the bet on the menu.
void ReelManager::writePlaques() {
    // This is called every frame, so the labels are only rewritten when the bet has changed.
    if (singleton.Get_TotlaBetTimes() == plaqueBet_) return;
    plaqueBet_ = singleton.Get_TotlaBetTimes();
    constexpr std::array kPrizes{slots::Constants::JP_MinorPrize10, slots::Constants::JP_MajorPrize10,
                                 slots::Constants::JP_GrandPrize10};
    // Each prize constant is multiplied by 10 and by the bet: a constant of 5 at a bet of 200
    // would give 10000.
    for (size_t k = 0; k < kPrizes.size(); ++k)
        view_.setText(fmt::format("Label_Plaque_{}", k), slots::thousands(kPrizes[k] * 10 * plaqueBet_));
}

void ReelManager::update() {
    writePlaques();
    const MYSLOT_RESULTTYPE type = mc_SlotCtrl.Get_SlotResultType();
    if (type == MYSLOT_RESULTTYPE::BONUS) {
        mc_BonusWildEvent->MoveProcess(mc_UIMenu->IsQuickSpinOn());
        FreeSpinDisplay_AnimatorProcess();
    } else if (type != MYSLOT_RESULTTYPE::JACKPOT) {
        // The mark is reset before the menu reads it below, so the note is written once per wrong
        // balance and the menu is given None instead of Wrong.
        if (singleton.updateCurchip_display() == slots::Constants::CurChipState_Wrong) {
            note_->setActive(true);
            mUI_TestLabel_Wrongchip->setText(tr("SLOT_NOTE_WRONG_CHIP", singleton.receivedWrongChip()));
            singleton.set_updateCurchip_display(slots::Constants::CurChipState_None);
        }
        mc_UIMenu->UpdateNewCurchip(singleton.updateCurchip_display(), true);
        if (type != MYSLOT_RESULTTYPE::BONUSCONFIRM) mc_UIMenu->UpdateCurChipCount();
    }
    // The first frame with server access: the name and the balance go up, and mb_server_set keeps
    // this from running again until the next start().
    if (singleton.IsServerAccess() && !mb_server_set) {
        mUILb_UserNickName->setText(singleton.GetUserNickName());
        mb_server_set = true;
        mc_UIMenu->UpdateNewCurchip(slots::Constants::CurChipState_InstantChange, false);
        mc_UIMenu->SetSpinButton(9);
    }
    // Handled ahead of frameStep(), so that states waiting for a reply are already released when
    // the step runs in this same frame.
    if (singleton.IsServiceFailed() && m_Gamestate >= 1 && m_Gamestate <= 6) failStop();
    // The balance never came: nothing can be played, and the player is told so at once.
    if (singleton.IsServiceFailed() && m_Gamestate == 0 && !mb_failureShown) showFailure();
    frameStep();
    // Comes after the step, so that the button follows the state the step has just left behind.
    BTN_GoTo_Lobby_->setEnabled(backPressActs());
}

// The win amount counts up after the step, so a state entered in this very call already counts. In
// a free spin the count may run on through 18 and 19, and state 19 completes it at once when its
// time is up.
void ReelManager::fixedUpdate() {
    fixedStep();
    switch (m_Gamestate) {
        case 11:
        case 18:
        case 19:
        case 30:
        case 33: mc_UIMenu->WinDisplay_UpdateMoney(); break;
        default: break;
    }
}

// Handles the states that wait for replies, reel speed and most displays. No state has a case both
// here and in fixedStep(), so each one is advanced from a single place; a new state should keep to
// that.
void ReelManager::frameStep() {
    const double now = gameClock().now();
    const MYSLOT_RESULTTYPE type = mc_SlotCtrl.Get_SlotResultType();
    const bool needRequest = mc_SlotCtrl.Check_Need_ServerRequest() && type != MYSLOT_RESULTTYPE::BONUS;
    switch (m_Gamestate) {
        case 0:
            mc_UIMenu->End_Check_EnoughCurChipAnimator();
            // Without autospin or a bonus the machine rests here until the button calls
            // ClickSpin().
            if (!mc_UIMenu->mb_autospinOn() && type != MYSLOT_RESULTTYPE::BONUS) return;
            if (type == MYSLOT_RESULTTYPE::BONUS) m_AudioM->PlayBonusBGMusic();
            // With mf_timer at 10.0, the next spin starts on the first frame at or after 10.5.
            if (now - mf_timer < kNextSpinSeconds) return;
            // The spin that runs the count out is still played.
            if (mc_UIMenu->mb_autospinOn() && type != MYSLOT_RESULTTYPE::BONUS) mc_UIMenu->LessAutoSpinCount();
            ClickSpin();
            return;
        case 1:
            // The reply may arrive while the reels are still gaining speed. The return value can
            // be ignored, because state 6 or 2 checks again before going on.
            if (needRequest && singleton.waitingRequest()) CheckServerReply();
            if (!mc_UIMenu->IsQuickSpinOn() && mb_reelspinsoundOn && !mb_spinSoundFlag &&
                m_Reel[0]->GetSpinState(EachReel::FullSpeed)) {
                m_AudioM->PlayReelSpinning(0);
                mb_spinSoundFlag = true;
            }
            if (m_Reel[4]->GetSpinState(EachReel::FullSpeed)) {
                if (type == MYSLOT_RESULTTYPE::BONUS) {
                    mc_BonusWildEvent->MoveStart();
                    FreeSpinDisplay_Update_Less();
                }
                // The shortest run is measured from here. With 0.8 to run and the last reel at
                // speed at 20.0, the reels may stop from 20.8 on; if the received flag only goes
                // up at 21.5, they stop then.
                mf_timer = now;
                m_Gamestate = 6;
            }
            return;
        case 2:
            // The path of a tapped stop: 2 waits for the spin reply, then 4 waits for the received
            // flag and for full speed. The shortest run is not applied.
            if (needRequest && singleton.waitingRequest() && !CheckServerReply()) return;
            m_Gamestate = 4;
            return;
        case 3:
            // A free spin has sent no request, so the received flag does not count for it.
            if (!singleton.ReceivedRequest() && type != MYSLOT_RESULTTYPE::BONUS) return;
            if (now - mf_timer < mf_QuickSpinTime) return;
            Call_SpinStopSetting(2);
            return;
        case 4:
            if (!singleton.ReceivedRequest() && type != MYSLOT_RESULTTYPE::BONUS) return;
            if (!m_Reel[4]->GetSpinState(EachReel::FullSpeed)) return;
            if (type == MYSLOT_RESULTTYPE::BONUS) {
                mc_BonusWildEvent->MoveStart();
                FreeSpinDisplay_Update_Less();
            }
            mf_timer = now;
            Call_SpinStopSetting(1);
            return;
        case 6:
            if (needRequest && singleton.waitingRequest() && !CheckServerReply()) return;
            m_Gamestate = 3;
            return;
        case 8: evaluate(); return;
        case 19:
            if (now - mf_timer < mf_TimeLimit) return;
            if (mb_winkind != 0) mc_UIMenu->WinDisplay_SetState(5);
            mc_UIMenu->WinDisplay_UpdateMoney_Instant();
            // The end of the bonus leads to its result in 16. Otherwise the type is still BONUS,
            // and state 0 starts the next free spin by itself.
            if (layout_.bonus().Endgame()) {
                m_AudioM->StopBonusGameBG();
                m_AudioM->PlayCommon(2);
                mc_BonusWildEvent->Clear();
                mb_gameStartstate = mb_gameEndstate = 0;
                m_Gamestate = 16;
            } else {
                mf_timer = now;
                m_Gamestate = 0;
            }
            return;
        case 30: WinSymbolDisplay_Process(1); return;
        case 33:
            WinSymbolDisplay_Process(20);
            // The effect is not stepped while mb_allanicount is 0, because && stops at the first
            // false test. Once it has ended, a free spin goes on in 11 and a paid one in 30, where
            // ClickSpin() is accepted again.
            if (mb_allanicount != 0 && m_SPWinEffect->Process()) {
                disableSystemButtons(false);
                if (type == MYSLOT_RESULTTYPE::BONUS) {
                    m_Gamestate = 11;
                } else {
                    mc_UIMenu->SetSpinButton(0);
                    mb_allanicount = 0;
                    m_Gamestate = 30;
                }
            }
            return;
        case 40: {
            // Each frame moves the jackpot on by one call, and the code it returns says what this
            // class has to do alongside. Code 40 puts the type back to NORMAL and the state to 0,
            // which ends these calls.
            const int code = m_JPot->Process(*m_SPWinEffect);
            switch (code) {
                case 2: mc_BGAniControl->ChangeState(slots::BGAnimation::JackpotRunning); break;
                case 12: disableSystemButtons(true); break;
                case 20: mc_UIMenu->OnStopClickColliderOnly(); break;
                case 30:
                    disableSystemButtons(false);
                    mc_UIMenu->UpdateNewCurchip(singleton.updateCurchip_display(), false);
                    break;
                case 40:
                    mc_SlotCtrl.Set_SlotResultType(MYSLOT_RESULTTYPE::NORMAL);
                    mc_UIMenu->SetSpinButton(5);
                    mc_UIMenu->UpdateNewCurchip(singleton.updateCurchip_display(), false);
                    mf_timer = now;
                    m_Gamestate = 0;
                    break;
                case 50: mc_BGAniControl->ChangeState(slots::BGAnimation::Base); break;
                case 100: disableSystemButtons(false); break;
                default: break;
            }
            // update() leaves the chips alone while the type is JACKPOT, so they are counted here.
            mc_UIMenu->UpdateCurChipCount();
            return;
        }
        default: return;
    }
}

void ReelManager::fixedStep() {
    const double now = gameClock().now();
    switch (m_Gamestate) {
        case 7: stoppingStep(); return;
        case 10: {
            const int code = StartProcess();
            if (code == 11) mc_BGAniControl->ChangeState(slots::BGAnimation::BonusGame);
            // The introduction is over. Once the type is BONUS, state 0 plays the free spins
            // without a press, the first one half a second from now.
            if (code == 100) {
                mc_SlotCtrl.Set_SlotResultType(MYSLOT_RESULTTYPE::BONUS);
                mf_timer = now;
                m_Gamestate = 0;
            }
            return;
        }
        case 11:
            if (now - mf_timer >= mf_TimeLimit) WinSymbolDisplay_Process(1);
            return;
        case 16:
            // The bonus's chips count up on the bar while its result is shown.
            if (Check_Able_To_UpdateChip()) {
                mc_UIMenu->UpdateNewCurchip(singleton.updateCurchip_display(), false);
                mc_UIMenu->UpdateCurChipCount();
            }
            // State 16 lasts until EndProcess() returns 100. After a big win, 23 waits 0.4, then
            // 20 to 22 play the effect before the way back begins; without one, it begins at once.
            if (EndProcess(mc_SlotCtrl.Get_WinTotal100_BetTimes()) != 100) return;
            if (layout_.bonus().BigWin()) {
                mf_timer = now;
                mf_TimeLimit = 0.4;
                m_Gamestate = 23;
            } else {
                SetBackToNormalGame();
            }
            return;
        case 17:
            if (!FadeIn_Day()) return;
            // The type changes only when the fade is complete. Until then update() goes on
            // treating the machine as being in the bonus.
            mc_SlotCtrl.Set_SlotResultType(MYSLOT_RESULTTYPE::NORMAL);
            mc_UIMenu->SetSpinButton(5);
            mc_BonusWildEvent->Clear();
            layout_.bonus().RegisterEndGame(false);
            mc_UIMenu->WinDisplay_SetState(7);
            FreeSpinDisplay_OnOff(false);
            mf_timer = now;
            m_Gamestate = 0;
            return;
        case 18:
            if (!FinishPlusSpinAni()) return;
            // A losing free spin is held for 0.2 before state 19 moves on; a winning one is not
            // held at all.
            mf_TimeLimit = mb_winkind != 0 ? 0 : 0.2;
            mf_timer = now;
            m_Gamestate = 19;
            return;
        case 20:
        case 21:
            if (m_SPWinEffect->Process()) {
                mf_timer = now;
                disableSystemButtons(false);
                m_Gamestate = 22;
            } else if (m_Gamestate == 20 && m_SPWinEffect->CheckOnly_ForceStop()) {
                // From 21 on a tap can cut the effect short. In 20 it is ignored, as the tap
                // handler has no case for that state.
                mc_UIMenu->OnStopClickColliderOnly();
                m_Gamestate = 21;
            }
            return;
        case 22:
            if (now - mf_timer >= 0.2) SetBackToNormalGame();
            return;
        case 23:
            if (now - mf_timer < mf_TimeLimit) return;
            SetSpecialWinEffect(mc_SlotCtrl.Get_WinTotal100_BetTimes(),
                                slots::winClass(mc_SlotCtrl.Get_WinTotal10_Origin()), true);
            m_Gamestate = 20;
            return;
        default: return;
    }
}

// kind is 1 after a tap and 2 for a natural stop. mb_3bonuseff chooses the play on reel 4: 1 when
// the bonus is confirmed, 2 when the first-reel check returns 2 and reel 2 holds a bonus symbol
// although no bonus was won, and 0 for none. A teaseReel of -1 matches no reel, so all of them
// stop plainly; free spins always take that way.
void ReelManager::Call_SpinStopSetting(uint8_t kind) {
    mb_3bonuseff = 0;
    int teaseReel = -1;
    const MYSLOT_RESULTTYPE type = mc_SlotCtrl.Get_SlotResultType();
    if (type != MYSLOT_RESULTTYPE::BONUS) {
        if (type == MYSLOT_RESULTTYPE::BONUSCONFIRM) {
            mb_3bonuseff = 1;
            teaseReel = 4;
        } else if (singleton.GetBonusExistOnFirstReel() == 2 &&
                   layout_.grid().reelHas(2, slots::Constants::Symbol_Bonus)) {
            mb_3bonuseff = 2;
            teaseReel = 4;
        }
    }
    SpinStopSetting(kind, teaseReel);
}

void ReelManager::SpinStopSetting(uint8_t kind, int teaseReel) {
    const bool quick = mc_UIMenu->IsQuickSpinOn();
    const bool freeSpin = mc_SlotCtrl.Get_SlotResultType() == MYSLOT_RESULTTYPE::BONUS;
    for (int i = 0; i < slots::kReels; ++i) {
        EachReel& reel = *m_Reel[i];
        // The teased reel gets no stop request. It stays in TeaseWaiting until stoppingStep()
        // sends it TeaseBegin.
        if (i == teaseReel) {
            reel.SetStopSpinning(EachReel::TeaseWaiting);
            reel.SetMaxtime(0);
            continue;
        }
        reel.SetStopSpinning(EachReel::StopRequested);
        double delay = 0;
        // For reels 0 to 4, a natural stop gives 0, 0.3, 0.6, 0.9 and 1.2, and a tapped one 0 to
        // 0.06 in steps of 0.015. Quick mode stops them all together, except in a free spin left
        // to stop by itself, where reels 3 and 4 follow at 0.6 and 0.8.
        if (kind == 2) {
            delay = quick ? (freeSpin && i >= 3 ? i * kQuickFreeSpinStopStep : 0) : i * kNaturalStopStep;
        } else {
            delay = quick ? 0 : i * kTapStopStep;
        }
        reel.SetMaxtime(delay);
    }
    // A second loop, so that the timers start together once every reel has its mode and its delay.
    for (const auto& reel : m_Reel) reel->SetTimer();
    if (!(freeSpin && quick)) m_AudioM->StopCommon();
    m_Gamestate = 7;
    // The flag is left set on purpose of the next state: stoppingStep() reads it to choose the
    // stopping sounds, and clears it when all reels are at rest.
    if (mb_spinSoundFlag) {
        m_AudioM->StopReelSpinning();
    } else if (mc_SlotCtrl.Get_SlotResultType() != MYSLOT_RESULTTYPE::BONUSCONFIRM && !freeSpin) {
        m_AudioM->PlayReelSpinning(1);
    }
}

void ReelManager::stoppingStep() {
    const MYSLOT_RESULTTYPE type = mc_SlotCtrl.Get_SlotResultType();
    const bool freeSpin = type == MYSLOT_RESULTTYPE::BONUS;
    // The tease begins once reel 2 is at rest. mb_3bonuseff then changes, so that this branch runs
    // once per spin: from 1 to 0, or from 2 to 3, which tells the losing branch of evaluate() to
    // switch the particles off.
    if (!freeSpin && (mb_3bonuseff == 1 || mb_3bonuseff == 2)) {
        if (!m_Reel[2]->GetSpinState(EachReel::Stopped)) return;
        m_Reel[4]->SetStopkind(EachReel::TeaseBegin, mb_3bonuseff == 1 ? 1 : 0);
        ReelEffectWithParticle(true);
        m_Reel[4]->SetBonusReelTime(mb_3bonuseff == 1);
        mb_3bonuseff = mb_3bonuseff == 1 ? 0 : 3;
    } else if (freeSpin) {
        const bool quick = mc_UIMenu->IsQuickSpinOn();
        // In quick free spins reels 0 to 2 all stop without a delay, so one sound on reel 2 stands
        // for the three. Reels 3 and 4 knock for themselves.
        for (int i = quick ? 2 : 0; i < slots::kReels; ++i) {
            if (!m_Reel[i]->CheckForSound_ReelEachStop()) continue;
            if (quick && i == 2) {
                m_AudioM->PlayReelSpinning(1);
            } else {
                m_AudioM->PlayCommon(5);
            }
        }
    } else if (mb_spinSoundFlag) {
        // Each reel knocks as it stops only under the looping sound; without it the stopping sound plays once.
        for (const auto& reel : m_Reel) {
            if (reel->CheckForSound_ReelEachStop()) m_AudioM->PlayCommon(5);
        }
    }
    // Nothing is judged until every reel has stopped. With the limit at 0, evaluate() then acts on
    // its first call.
    if (!allReels(EachReel::Stopped)) return;
    if (!freeSpin && mb_spinSoundFlag) m_AudioM->StopReelSpinning();
    mb_spinSoundFlag = false;
    mf_timer = gameClock().now();
    mf_TimeLimit = 0;
    m_Gamestate = 8;
}

// Turns the stopped spin into its display. mb_winkind is 0 for no win, 1 for an ordinary one, and
// 10 or more for one with the big effect. The switch picks the next state by type, and the block
// after it may replace that state.
void ReelManager::evaluate() {
    const double now = gameClock().now();
    if (now - mf_timer < mf_TimeLimit) return;
    const MYSLOT_RESULTTYPE type = mc_SlotCtrl.Get_SlotResultType();
    const bool won = mb_winkind != 0;
    // Remembered for the next ClickSpin(), which uses it to clear the old win from the menu and
    // the lines.
    mb_lastSpinWon = won;
    slots::STR_WinDisply& lines = layout_.winLines();
    switch (type) {
        case MYSLOT_RESULTTYPE::NORMAL:
            // Said once the reels are at rest, where it can be read.
            if (refusal_) tellRefusal(*std::exchange(refusal_, std::nullopt));
            if (!singleton.Check_EnoughChip()) mc_UIMenu->SetSpinButton(8);
            mc_UIMenu->SetSpinButton(0);
            if (won) {
                mc_UIMenu->UpdateNewCurchip(singleton.updateCurchip_display(), false);
                mc_UIMenu->WinDisplay_UpdateTotalSumMoney(ml_WinMoney100_BetTimes, false);
                if (mb_winkind == 1) {
                    m_Gamestate = 30;
                    mf_timer = now;
                    if (lines.count == 1) {
                        mc_UIMenu->WinDisplay_SetState(1);
                        const slots::STR_WinDisplyDetail& line = lines.M[0];
                        mc_UIMenu->WinDisplay_UpdateWinLine(line.point, line.line, line.symbol,
                                                            ml_WinMoney100_BetTimes);
                        lines.allAni = 2;
                    } else if (mc_UIMenu->mb_autospinOn() && mc_UIMenu->IsTurboSpin()) {
                        lines.allAni = 2;
                        mc_UIMenu->WinDisplay_SetState(2);
                    } else {
                        lines.allAni = 0;
                    }
                } else {
                    mc_UIMenu->WinDisplay_SetState(2);
                }
            } else {
                mc_UIMenu->OffStopClickColliderOnly();
                m_Gamestate = 0;
                mf_timer = now;
                if (mb_3bonuseff == 3) ReelEffectWithParticle(false);
                mb_3bonuseff = 0;
            }
            break;
        case MYSLOT_RESULTTYPE::BONUSCONFIRM:
            ReelEffectWithParticle(false);
            mc_UIMenu->OffStopClickColliderOnly();
            layout_.bonus().RegisterEndGame(false);
            mb_gameStartstate = mb_gameEndstate = 0;
            m_Gamestate = 10;
            mc_BGAniControl->ChangeState(slots::BGAnimation::BonusConfirmed);
            // Returns instead of breaking, so that the win block at the end cannot replace state
            // 10 when the spin that brought the bonus also won.
            return;
        case MYSLOT_RESULTTYPE::BONUS:
            Register_NewBornWild();
            if (won) {
                mf_timer = now;
                mf_TimeLimit = 0;
                mc_UIMenu->WinDisplay_UpdateTotalSumMoney(ml_WinMoney100_BetTimes, true);
                mc_UIMenu->WinDisplay_SetState(4);
                m_Gamestate = 11;
                lines.allAni = 2;
                mc_BonusWildEvent->MakeEnable(false);
            } else {
                // Without a win there is nothing to display in 11, so a losing free spin goes
                // straight to the check for extra spins and on to 18.
                CheckBonusSymbo_ForPlusSpin();
                m_Gamestate = 18;
            }
            break;
        case MYSLOT_RESULTTYPE::JACKPOT:
            mc_BGAniControl->ChangeState(slots::BGAnimation::JackpotAnnounced);
            mc_UIMenu->OffStopClickColliderOnly();
            mc_UIMenu->SetSpinButton(2);
            disableSystemButtons(true);
            mf_timer = now;
            m_JPot->SetResult(layout_.jackpot());
            m_Gamestate = 40;
            break;
    }
    if (won) {
        Register_WinSymbolAnimation_All();
        // A big win overrides the state chosen in the switch. State 33 later hands over to 11 or
        // 30, so the ordinary display still follows the effect.
        if (mb_winkind >= 10) {
            SetSpecialWinEffect(ml_WinMoney100_BetTimes, mb_winkind, false);
            m_Gamestate = 33;
        }
    }
}

void ReelManager::SetSpecialWinEffect(int64_t chips, int winKind, bool endOfBonus) {
    m_AudioM->PlayExtra(5);
    m_AudioM->PlayWinBgm();
    m_SPWinEffect->setMoney(chips, winKind);
    disableSystemButtons(true);
    mc_UIMenu->SetSpinButton(3);
    // Only a win during play restarts the line display and its timer. At the end of the bonus the
    // effect stands alone, and the caller moves on to state 20 itself.
    if (!endOfBonus) {
        mf_timer = gameClock().now();
        layout_.winLines().allAni = 2;
    }
}

// Begins the way out of the bonus. Music, background and the server's type change at once, while
// the result type follows in state 17, when FadeIn_Day() returns true.
void ReelManager::SetBackToNormalGame() {
    m_AudioM->PlayBGMusic();
    mc_BGAniControl->ChangeState(slots::BGAnimation::Base);
    SetFadeIn_Day();
    FreeSpinDisplay_OnOff(false);
    mc_SlotCtrl.Set_SlotType_Server(slots::N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL);
    m_Gamestate = 17;
}

void ReelManager::ClickStopSpin_By_BGCollider_AutoStop() {
    switch (m_Gamestate) {
        case 1:
            // A tap counts while the last reel is in KickUp, Pause or FullSpeed; in any other spin
            // state it is dropped. State 4 still waits for full speed, so an early tap never stops
            // a reel during its start.
            if (m_Reel[4]->GetSpinState(EachReel::KickUp) || m_Reel[4]->GetSpinState(EachReel::Pause)) {
                m_Gamestate = 2;
                mb_reelspinsoundOn = false;
            } else if (m_Reel[4]->GetSpinState(EachReel::FullSpeed)) {
                m_Gamestate = 2;
            }
            return;
        // Leaves the natural path before state 3, and with it the shortest run.
        case 6: m_Gamestate = 2; return;
        case 7: {
            const bool quick = mc_UIMenu->IsQuickSpinOn();
            for (int i = 0; i < slots::kReels; ++i) {
                EachReel& reel = *m_Reel[i];
                // Hurries only the reels that are still at full speed with a plain stop request,
                // so a teased reel keeps its own timing. Reel 3 of a natural stop goes from 0.9 to
                // 0.045.
                if (!reel.GetSpinState(EachReel::FullSpeed) || reel.stopKind() != EachReel::StopRequested) continue;
                reel.SetMaxtime(quick ? 0 : i * kTapStopStep);
            }
            return;
        }
        case 21:
        case 33:
        case 40:
            if (m_SPWinEffect->Check_ForceStopProcess()) mc_UIMenu->OffStopClickColliderOnly();
            return;
        case 30:
            if (!mc_UIMenu->WinDisplay_CheckDoneUpdateMoney()) mc_UIMenu->WinDisplay_UpdateMoney_Instant();
            mc_UIMenu->OffStopClickColliderOnly();
            return;
        default: return;
    }
}

void ReelManager::leaving() {
    m_AudioM->silence();
}

// Returns false only when mb_state is 0, autospin is off and mayLeave() agrees. True means that
// the press was used up here or that the machine may not be left now.
bool ReelManager::ButtonClick_Android_BackButton() {
    if (mc_UIMenu->mb_state != 0) {
        mc_UIMenu->ButtonClick_Exit();
        return true;
    }
    if (mc_UIMenu->mb_autospinOn()) {
        mc_UIMenu->AutoSpinColliderClick();
        return true;
    }
    return !mayLeave();
}

// The same three conditions as in the back key's handler, tested without acting on them. A change
// to one has to be made in the other, or the lobby button would be enabled for a press that does
// nothing.
bool ReelManager::backPressActs() const {
    return mc_UIMenu->mb_state != 0 || mc_UIMenu->mb_autospinOn() || mayLeave();
}

bool ReelManager::mayLeave() const {
    // Tested first, so it holds after a failure too; failStop() puts the type back to NORMAL for
    // that reason among others, and a bonus or a jackpot in progress cannot be left.
    if (mc_SlotCtrl.Get_SlotResultType() != MYSLOT_RESULTTYPE::NORMAL) return false;
    if (m_Gamestate == 0) return true;
    // A win goes on blinking until the next spin: once its count is done, the machine is as good as idle.
    if (m_Gamestate == 30 && mc_UIMenu->WinDisplay_CheckDoneUpdateMoney()) return true;
    // After a failure the machine has stopped: it may be left from wherever it stands.
    return singleton.IsServiceFailed() && allReels(EachReel::Stopped);
}

}  // namespace zelk
