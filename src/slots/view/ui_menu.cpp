/*
 * Runs the slot machine's control panel: it turns clicks into bet, auto-play and sound changes,
 * and shows wins and chips as running counts. wire must come first; it finds the widgets, connects
 * the handlers and loads the stored settings. A bet change goes from the step through recomputeBet
 * to the user object, then to the labels and any open window that shows it. SetSpinButton is the
 * one switchboard for the spin, bet and auto-play buttons, and SetNewWindow for the board's pages.
 * Both depend on shared state: mb_autospinOn_, me_CurrSpinState and mb_state.
 */
#include "slots/view/ui_menu.h"

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "foundation/const_values.h"
#include "foundation/strings/string_manager.h"
#include "slots/model/bet_steps.h"
#include "slots/model/point_manager.h"
#include "slots/view/audio_manager.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/slider.h"
#include "ui/sprite.h"
#include "ui/toggle.h"

namespace zelk::slots {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kAccumulateSeconds = 2;
// Must equal the slider maximum used by SystemSetting, which divides by 100 where this side
// multiplies, or the handle and the count would disagree.
constexpr int kMenuAutoSliderMax = 100;
// The bonus intro's pay stands this much right of where the line text rests.
constexpr float kBonusPayShift = 262 - 175;

// Accepts an empty reference, so a layout node that was not found is skipped here.
void setShown(const Ref<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

}  // namespace

std::string UIMenu::moneyText(int64_t amount) const {
    return ConstValues::IsKoreanEdition() ? thousands(amount) : "$ " + thousands(amount);
}

// The user and audio objects are kept by address, not copied, so both must outlive this menu. The
// order inside matters: widgets first, then the board's view, then the settings that are written
// into them.
void UIMenu::wire(const ui::Layout& view, AudioManager& audio, singletonUser& user) {
    view_ = view;
    singleton = &user;
    audio_ = &audio;
    mUIB_SpinButton = view.find<ui::Button>("mUIB_SpinButton");
    mUISpr_StopSpin = view.find<Node>("mUISpr_StopSpin");
    mGOj_AutoSpin = view.find<ui::Button>("mGOj_AutoSpin");
    mUILB_LeftAutoSpinCount = view.find<Node>("Badge_Auto");
    mUIB_UIBetDn = view.find<ui::Button>("mUIB_UIBetDn");
    mUIB_UIBetUP = view.find<ui::Button>("mUIB_UIBetUP");
    m_SetGameRule_Butt = view.find<ui::Button>("m_SetGameRule_Butt");
    m_SetBet_Butt = view.find<ui::Button>("m_SetBet_Butt");
    m_SetSystem_Butt = view.find<ui::Button>("m_SetSystem_Butt");
    m_SetAutoPlay_Butt = view.find<ui::Button>("m_SetAutoPlay_Butt");
    // This is the stop area over the reels' controls, set by name here; SystemSetting has a member
    // of the same name that holds the "Blocker" node instead.
    mGB_Collider = view.find<Node>("StopArea");
    mUIL_WinText = view.find<Node>("mUIL_WinText");
    mUIL_NewShowMoney = view.find<ui::Label>("mUIL_NewShowMoney");
    mUIL_LineInfo = view.find<ui::Label>("mUIL_LineInfo");
    mUIL_WinnerText = view.find<ui::Label>("mUIL_WinnerText");
    for (int i = 0; i < 5; ++i) m_MiniSymbol_Spr[i] = view.find<ui::Sprite>(fmt::format("m_MiniSymbol_Spr_{}", i));
    m_3BonusMiniSymbol_Spr = view.find<Node>("m_3BonusMiniSymbol_Spr");
    mUILb_CheckChipMsg = view.find<Node>("CheckChipMsg");
    board_ = view.find<Node>("Board");
    autoSlider_ = view.find<ui::Slider>("Slider_AutoCount");
    mc_Setting = board_->add<SystemSetting>();
    mc_Setting->wire(view);

    view.onClick("mUIB_UIBetDn", this, &UIMenu::ValueChange_TotalBetDn);
    view.onClick("mUIB_UIBetUP", this, &UIMenu::ValueChange_TotalBetUP);
    view.onClick("mGOj_AutoSpin", this, &UIMenu::AutoSpinColliderClick);
    view.onClick("m_SetGameRule_Butt", this, &UIMenu::ButtonClick_GameRule);
    view.onClick("m_SetBet_Butt", this, &UIMenu::ButtonClick_SetBet);
    view.onClick("m_Bet_ButtonObj_0", this, &UIMenu::ValueChange_CoinLineUP);
    view.onClick("m_Bet_ButtonObj_1", this, &UIMenu::ValueChange_CoinLineDn);
    view.onClick("mUIP_OKButton", this, &UIMenu::ButtonClick_Exit);
    view.onClick("m_SetSystem_Butt", this, &UIMenu::ButtonClick_SetSystem);
    view.onClick("m_SetAutoPlay_Butt", this, &UIMenu::ButtonClick_SetAutoPlay);
    view.onClick("BTN_BoardExit", this, &UIMenu::ButtonClick_Exit);
    view.onClick("Blocker", this, &UIMenu::Click_BG);
    view.onClick("BTN_AutoStart", this, &UIMenu::AutoSpinCountButtonClick);
    view.onToggle("Toggle_Sound_Sys", this, [this](bool) { ValueChange_SoundState(); });
    view.onToggle("Toggle_Quick_Sys", this, [this](bool) { ValueChange_QuickSpinState(); });
    view.onToggle("Toggle_Quick_Auto", this, [this](bool) { ValueChange_QuickSpinState(); });
    view.onToggle("Toggle_Turbo_Auto", this, [this](bool) { ValueChange_TuboSpinState(); });
    autoSlider_->changed.connect(this, &UIMenu::ValueChange_CountAutoSpinState);

    mc_AndroidFile = AndroidFile(playModePath().parent_path());
    mc_DataAutoPlay.init();
    // recomputeBet reads the line count and the money index, so both need values before load calls
    // it. The step set here is replaced by the stored one.
    mi_coinline = 1;
    mi_moneyValue = 0;
    mi_betsetting = 1;
    mi_bet_Temporay = 1;
    load();
    UpdateDisplay_Bet();
    mc_DisPlayMoney.InitInstance([this](const std::string& text) {
        mUIL_NewShowMoney->setText(text);
        WinDisplay_AdjustPositionWinText();
    });
    Ref<ui::Label> chipLabel = view.find<ui::Label>("mUILb_UserChip");
    mc_CurChipDisPlayMoney.InitInstance([chipLabel](const std::string& text) {
        chipLabel->setText(ConstValues::IsKoreanEdition() ? text : "$ " + text);
    });
    // The resting positions are read before any win display moves these nodes. Later shifts are
    // measured from them, so repeated updates do not add up.
    mf_wintextOriginpos = mUIL_WinText->position().x;
    mf_lineInfoOriginpos = mUIL_LineInfo->node().position().x;
    mb_ChangedBet = 0;
    me_CurrSpinState = N_CURR_SPINSTATE::CUR_SPINSTATE_SPINON;
    WinDisplay_SetState(7);
    setShown(mUILB_LeftAutoSpinCount, false);
    setAutoChildren(false);
    // Set last, because Save returns at once until then. A pause during wiring therefore cannot
    // overwrite the stored settings with half-loaded ones.
    loaded_ = true;
}

// Brings the stored settings, or defaults when loading fails, into the play data, the sound and
// the windows. The stored auto-spin count goes to both the running count and the chosen one, but
// auto play itself is not started.
void UIMenu::load() {
    MyscrpitableObject settings;
    if (!mc_AndroidFile.LoadData(settings, kPlayModeFile)) settings = MyscrpitableObject{};
    mc_ScriptableData = settings;
    mc_DataAutoPlay.Set_AutoSpinCount(settings.mi_autospincount);
    mc_DataAutoPlay.Set_Temp_AutoSpinCount(settings.mi_autospincount);
    mc_DataAutoPlay.Set_QuickSpinState(settings.mb_quickspin);
    mc_DataAutoPlay.Set_TurboSpinState(settings.mb_turbospin);
    mc_DataAutoPlay.Set_SoundState(settings.mb_sound);
    // A stored step outside the table would index past it.
    mi_betsetting = clampBetStep(settings.ml_betamount);
    audio_->SetSoundState(settings.mb_sound);
    if (settings.mb_sound) audio_->PlayBGMusic();
    // The system window shows the bet as units times the basic bet, so the units must be worked
    // out before it is filled.
    recomputeBet();
    fillSystemWindow();
    fillAutoPlayWindow();
    CheckSet_UIBetButton(true);
}

void UIMenu::Save() {
    if (!loaded_) return;
    // Saves the chosen count, not the running one, so stopping the app in the middle of an
    // auto-play run does not store the spins left as the new choice.
    mc_ScriptableData.mi_autospincount = mc_DataAutoPlay.Get_Temp_AutoSpinCount();
    mc_ScriptableData.mb_sound = mc_DataAutoPlay.Get_SoundState();
    mc_ScriptableData.mb_quickspin = mc_DataAutoPlay.Get_QuickSpinState();
    mc_ScriptableData.mb_turbospin = mc_DataAutoPlay.Get_TurboSpinState();
    // Despite the field's name this is the bet step, not an amount; load passes it through
    // clampBetStep and uses it as a step again.
    mc_ScriptableData.ml_betamount = mi_betsetting;
    mc_AndroidFile.SaveData(mc_ScriptableData, kPlayModeFile);
}

void UIMenu::onPause(bool paused) {
    if (paused) Save();
}

// Derives the bet units from the step, the line count and the money value, and passes them on to
// the user object at once so that both hold the same bet. It redraws nothing: callers compare the
// units before and after and call UpdateDisplay_Bet if they differ.
void UIMenu::recomputeBet() {
    mi_bet_Temporay = betUnitsOf(mi_betsetting, mi_coinline, singleton->GetRefValueArry(mi_moneyValue));
    singleton->Update_BetTimes(mi_bet_Temporay);
}

void UIMenu::UpdateDisplay_Bet() {
    view_.setText("mUILb_UserBet", thousands(mi_bet_Temporay * singleton->Get_Basicbet100()));
    view_.find<ui::Label>("Label_BetMoney_Sys")->setText(moneyText(mi_bet_Temporay * singleton->Get_Basicbet100()));
    // State 9 brings the auto-play button back if it was disabled, auto play is off and the spin
    // state is on; otherwise it changes nothing.
    if (singleton->IsServerAccess() && singleton->Check_EnoughChip()) SetSpinButton(9);
}

// Passing true is a request, not an order: while auto play is on both buttons stay disabled.
// Otherwise each is disabled only at its own end of the range, so at the first step down is off
// and up is on.
void UIMenu::CheckSet_UIBetButton(bool on) {
    if (on && !mb_autospinOn_) {
        mUIB_UIBetDn->setEnabled(mi_betsetting > kFirstBetStep);
        mUIB_UIBetUP->setEnabled(mi_betsetting < kLastBetStep);
        return;
    }
    mUIB_UIBetDn->setEnabled(false);
    mUIB_UIBetUP->setEnabled(false);
}

void UIMenu::ValueChange_TotalBetUP() {
    if (mi_betsetting < kLastBetStep) changeBet(1);
}

void UIMenu::ValueChange_TotalBetDn() {
    if (mi_betsetting > kFirstBetStep) changeBet(-1);
}

// The first press after a win whose count still runs only ends the count; the second clears the win display.
void UIMenu::changeBet(int by) {
    // mb_ChangedBet counts the presses since a win. With a count running, press one sets it to 1
    // and returns with the bet unchanged; press two clears the display, sets it to 2 and changes
    // the bet. With no count running, press one already changes the bet. At 2, presses change the
    // bet only.
    if (mb_ChangedBet == 1) {
        WinDisplay_SetState(7);
        mb_ChangedBet = 2;
    } else if (mb_ChangedBet == 0) {
        mb_ChangedBet = 1;
        if (mc_DisPlayMoney.IsStillUpdate()) {
            mc_DisPlayMoney.SetCurrentCountMoneyInstatnt();
            return;
        }
    }
    const int64_t before = mi_bet_Temporay;
    mi_betsetting = clampBetStep(mi_betsetting + by);
    CheckSet_UIBetButton(true);
    recomputeBet();
    if (before != mi_bet_Temporay) UpdateDisplay_Bet();
    // An open pay table or bet window shows figures that depend on the bet, so it is refilled in
    // place.
    if (mb_state == 1) Adjust_NewBet_GameRule();
    if (mb_state == 2) fillBetWindow();
}

// The bet window goes with the spin button: a bet changed under a running spin would price its win anew.
void UIMenu::setSpinEnabled(bool enabled) {
    mUIB_SpinButton->setEnabled(enabled);
    m_SetBet_Butt->setEnabled(enabled);
    m_SetAutoPlay_Butt->setEnabled(enabled);
}

void UIMenu::setAutoChildren(bool running) {
    view_.node("Running").setActive(running);
    for (const char* idle : {"Idle_1", "Idle_2", "Idle_3"}) view_.node(idle).setActive(!running);
}

void UIMenu::closeBetAndAutoWindows() {
    // Asking SetNewWindow for the window already open closes it. The pay table and the system
    // window, 1 and 3, are left open.
    if (mb_state == 2 || mb_state == 4) SetNewWindow(mb_state);
}

// Cases that break fall through to commonClosing, which disables the spin, bet-window and
// auto-play-window buttons; cases that return skip it. A new state must therefore choose its exit
// with care.
void UIMenu::SetSpinButton(int state) {
    const auto commonClosing = [this] { setSpinEnabled(false); };
    const auto countLabel = [this](bool shown) {
        setShown(mUILB_LeftAutoSpinCount, shown);
        if (shown) view_.setText("mUILB_LeftAutoSpinCount", std::to_string(mc_DataAutoPlay.Get_AutoSpinCount()));
    };
    switch (state) {
        case 0:
            me_CurrSpinState = N_CURR_SPINSTATE::CUR_SPINSTATE_SPINON;
            // During auto play only the spin state is recorded, so the buttons do not flicker back
            // between its spins. State 1 does the same.
            if (mb_autospinOn_) return;
            CheckSet_UIBetButton(true);
            OnStopClickColliderOnly();
            mUIB_SpinButton->node().parent()->setActive(true);
            setShown(mUISpr_StopSpin, false);
            setSpinEnabled(true);
            return;
        case 1:
            me_CurrSpinState = N_CURR_SPINSTATE::CUR_SPINSTATE_SPINOFF;
            if (mb_autospinOn_) return;
            CheckSet_UIBetButton(false);
            OnStopClickColliderOnly();
            setShown(mUISpr_StopSpin, true);
            closeBetAndAutoWindows();
            break;
        case 2:
            me_CurrSpinState = N_CURR_SPINSTATE::CUR_SPINSTATE_SPINOFF;
            CheckSet_UIBetButton(false);
            OffStopClickColliderOnly();
            countLabel(false);
            setShown(mUISpr_StopSpin, false);
            // Unlike states 1 and 6, this closes whichever window is open, by asking for the same
            // number again.
            if (mb_state != 0) SetNewWindow(mb_state);
            mb_autospinOn_ = false;
            mc_DataAutoPlay.Set_AutoSpinCount(0);
            mGOj_AutoSpin->setEnabled(false);
            view_.node("Running").setActive(false);
            for (const char* idle : {"Idle_1", "Idle_2", "Idle_3"}) view_.node(idle).setActive(false);
            // With its marks hidden, the button's bare disc goes too: no auto play is offered in the free spins.
            mGOj_AutoSpin->node().setActive(false);
            break;
        case 3:
            me_CurrSpinState = N_CURR_SPINSTATE::CUR_SPINSTATE_SPINOFF;
            CheckSet_UIBetButton(false);
            OnStopClickColliderOnly();
            break;
        case 4:
            me_CurrSpinState = N_CURR_SPINSTATE::CUR_SPINSTATE_SPINOFF;
            countLabel(false);
            setShown(mUISpr_StopSpin, false);
            break;
        case 5:
            // Undoes what state 2 hid: the auto-play button is shown and enabled again along with
            // its idle marks, and spinning is allowed. Unlike state 0 it does not stop early for
            // auto play.
            me_CurrSpinState = N_CURR_SPINSTATE::CUR_SPINSTATE_SPINON;
            CheckSet_UIBetButton(true);
            OnStopClickColliderOnly();
            mGOj_AutoSpin->node().setActive(true);
            mGOj_AutoSpin->setEnabled(true);
            setAutoChildren(false);
            mUIB_SpinButton->node().parent()->setActive(true);
            setShown(mUISpr_StopSpin, false);
            setSpinEnabled(true);
            return;
        case 6:
            // The label prints the running count, so callers must store that count before asking
            // for this state. The flag is set first because CheckSet_UIBetButton and later state
            // changes depend on it.
            mb_autospinOn_ = true;
            countLabel(true);
            setShown(mUISpr_StopSpin, true);
            view_.node("Running").setActive(true);
            CheckSet_UIBetButton(false);
            OnStopClickColliderOnly();
            closeBetAndAutoWindows();
            break;
        case 7:
            // The flag must be cleared before the call to state 0 below, which would otherwise
            // return without enabling the buttons. If a spin is still going, the stop picture is
            // shown instead and the buttons stay disabled.
            mb_autospinOn_ = false;
            countLabel(false);
            setShown(mUISpr_StopSpin, false);
            view_.node("Running").setActive(false);
            if (me_CurrSpinState == N_CURR_SPINSTATE::CUR_SPINSTATE_SPINON) {
                SetSpinButton(0);
                return;
            }
            OnStopClickColliderOnly();
            setShown(mUISpr_StopSpin, true);
            break;
        case 8:
            // Ends auto play without touching the spin state or enabling any button, so the spin
            // buttons stay as they were.
            mb_autospinOn_ = false;
            countLabel(false);
            setShown(mUISpr_StopSpin, false);
            view_.node("Running").setActive(false);
            return;
        case 9:
            if (!mb_autospinOn_ && !mGOj_AutoSpin->enabled() &&
                me_CurrSpinState == N_CURR_SPINSTATE::CUR_SPINSTATE_SPINON) {
                mGOj_AutoSpin->node().setActive(true);
                mGOj_AutoSpin->setEnabled(true);
                setAutoChildren(false);
            }
            return;
        default: return;
    }
    commonClosing();
}

// Takes one spin off the running count, never below zero. From 3 it writes 2 on the label; from 1
// it reaches 0 and leaves auto play through state 7, which hides the label.
void UIMenu::LessAutoSpinCount() {
    const int left = std::max(0, mc_DataAutoPlay.Get_AutoSpinCount() - 1);
    mc_DataAutoPlay.Set_AutoSpinCount(left);
    if (left == 0) {
        SetSpinButton(7);
        return;
    }
    view_.setText("mUILB_LeftAutoSpinCount", std::to_string(left));
}

void UIMenu::OnStopClickColliderOnly() {
    setShown(mGB_Collider, true);
}

void UIMenu::OffStopClickColliderOnly() {
    setShown(mGB_Collider, false);
}

void UIMenu::OnMsg_NotEnoughCurChip(bool on) {
    if (on) {
        ShowMessage("NEED_CHIP");
        return;
    }
    if (!mUILb_CheckChipMsg->activeSelf()) return;
    mUILb_CheckChipMsg->setActive(false);
}

// The outer node carries the animator and is switched on and off, while the label inside it holds
// the text. The text is set before the node is shown, so an old message does not appear.
void UIMenu::ShowMessage(std::string_view key) {
    mUILb_CheckChipMsg->find("mUILb_CheckChipMsg")->get<ui::Label>()->setKey(key);
    mUILb_CheckChipMsg->setActive(true);
    if (const auto animator = mUILb_CheckChipMsg->get<engine::Animator>()) animator->play("ChipMsg");
}

// Hides the message once its animation is 95 percent through. Without an enabled animator this
// leaves the message up, and OnMsg_NotEnoughCurChip(false) has to take it down.
void UIMenu::End_Check_EnoughCurChipAnimator() {
    if (!mUILb_CheckChipMsg->activeSelf()) return;
    const auto animator = mUILb_CheckChipMsg->get<engine::Animator>();
    if (animator && animator->enabled() && animator->normalizedTime() >= 0.95f) OnMsg_NotEnoughCurChip(false);
}

void UIMenu::UpdateNewCurchip(uint8_t kind, bool always) {
    switch (kind) {
        case Constants::CurChipState_None: return;
        case Constants::CurChipState_InstantChange:
            mc_CurChipDisPlayMoney.UpdateMoneyCount_Instantly(singleton->Get_CurChip());
            break;
        default: {
            // Returns before the pending kind is cleared at the end, so the change still waits for
            // a later call.
            if (always) return;
            // Only the difference is counted up: with 1000 as the display's total and 1500 chips
            // held, 500 is added over two seconds.
            const int64_t growth = singleton->Get_CurChip() - mc_CurChipDisPlayMoney.Get_TotalM();
            if (growth >= 0) mc_CurChipDisPlayMoney.Initialize(growth, true, false, kAccumulateSeconds, kFrameSeconds);
            break;
        }
    }
    singleton->set_updateCurchip_display(Constants::CurChipState_None);
}

void UIMenu::UpdateCurChipCount() {
    mc_CurChipDisPlayMoney.UpdateMoneyCount();
}

void UIMenu::showMiniSymbols(bool shown) {
    // Passing true turns nothing on; it merely keeps the symbols that are already active. Passing
    // false hides all five and the bonus symbol too.
    for (const auto& mini : m_MiniSymbol_Spr) mini->node().setActive(shown && mini->node().activeSelf());
    if (!shown) m_3BonusMiniSymbol_Spr->setActive(false);
}

// Each state sets only the parts it names, so the others keep what the previous state left. State
// 7 is the full reset: it hides the whole win display and clears the count as well.
void UIMenu::WinDisplay_SetState(int state) {
    const auto show = [](const auto& node, bool shown) { node->node().setActive(shown); };
    switch (state) {
        case 0:
        case 1:
            mUIL_WinText->setActive(true);
            show(mUIL_NewShowMoney, true);
            show(mUIL_LineInfo, true);
            show(mUIL_WinnerText, false);
            break;
        case 2:
        case 4:
            mUIL_WinText->setActive(true);
            show(mUIL_NewShowMoney, true);
            show(mUIL_LineInfo, false);
            show(mUIL_WinnerText, true);
            // Uses the total kept by WinDisplay_UpdateTotalSumMoney, which must have been called
            // for this win first; the running count may still be lower.
            mUIL_WinnerText->setText("Winner " + thousands(ml_saveCurrMoney));
            showMiniSymbols(false);
            break;
        case 3: showMiniSymbols(false); break;
        case 5:
            mUIL_WinText->setActive(true);
            show(mUIL_NewShowMoney, true);
            show(mUIL_LineInfo, false);
            show(mUIL_WinnerText, false);
            break;
        case 6:
            show(mUIL_LineInfo, false);
            show(mUIL_WinnerText, false);
            showMiniSymbols(false);
            break;
        case 7:
            mUIL_WinText->setActive(false);
            show(mUIL_NewShowMoney, false);
            show(mUIL_LineInfo, false);
            show(mUIL_WinnerText, false);
            showMiniSymbols(false);
            mc_DisPlayMoney.Clear();
            break;
        default: break;
    }
}

// Accumulating spreads the count over two seconds; otherwise the duration is 0. The total is kept
// apart for the winner text.
void UIMenu::WinDisplay_UpdateTotalSumMoney(int64_t money, bool accumulate) {
    ml_saveCurrMoney = money;
    mc_DisPlayMoney.Initialize(money, accumulate, false, accumulate ? kAccumulateSeconds : 0, kFrameSeconds);
}

void UIMenu::WinDisplay_UpdateMoney() {
    mc_DisPlayMoney.UpdateMoneyCount();
    WinDisplay_AdjustPositionWinText();
}

// Ends the win count at its final amount, and the chip count too if it is still running, so that
// neither lags behind.
void UIMenu::WinDisplay_UpdateMoney_Instant() {
    mc_DisPlayMoney.SetCurrentCountMoneyInstatnt();
    WinDisplay_AdjustPositionWinText();
    if (mc_CurChipDisPlayMoney.IsStillUpdate()) mc_CurChipDisPlayMoney.SetCurrentCountMoneyInstatnt();
}

// The caption keeps to the left of the amount, whatever its width.
void UIMenu::WinDisplay_AdjustPositionWinText() {
    const float width = mUIL_NewShowMoney->textSize().x;
    // Half the width beyond 40 is rounded down and taken off the resting position: a width of 100
    // moves the caption 30 to the left. Below 40 the shift is negative, so a width of 30 moves it
    // 10 to the right.
    const float shift = width > 40 ? std::floor((width - 40) / 2) : width - 40;
    mUIL_WinText->setX(mf_wintextOriginpos - shift);
}

void UIMenu::WinDisplay_UpdateWinLine(int /*point*/, int line, const std::array<int, 5>& symbols, int64_t money) {
    mUIL_LineInfo->setText(tr("SLOT_LINE_PAYS", line + 1, longMoney_Omit(money)));
    // All five are hidden first, or a shorter line would keep symbols from a longer one.
    for (const auto& mini : m_MiniSymbol_Spr) mini->node().setActive(false);
    int count = 0;
    while (count < 5 && symbols[count] >= 0) ++count;
    for (int i = 0; i < count; ++i) {
        // The symbols before the first negative entry are set against the right end: three of them
        // fill places 2, 3 and 4.
        const auto& mini = m_MiniSymbol_Spr[5 - count + i];
        std::string_view prefix = singleton->Get_SpriteAniPreFixName(symbols[i]);
        // Drops the last character before building the small picture's name, so the prefix must
        // not be empty.
        prefix.remove_suffix(1);
        mini->setSprite(fmt::format("mini_{}", prefix));
        mini->node().setActive(true);
    }
}

// Works as a small state machine, moved on by repeated calls. State 1 sets up the count and goes
// to 2; state 2 runs it and goes to 3 when it ends. State 3 does nothing until mb_BonusStartState
// is set to 4 from outside this method, and 4 hides the bonus pay and puts the line text back.
void UIMenu::BonusEventStartProcess() {
    switch (mb_BonusStartState) {
        case 1:
            mUIL_WinText->setActive(true);
            mUIL_NewShowMoney->node().setActive(true);
            mUIL_LineInfo->node().setActive(true);
            mUIL_LineInfo->setText("Pay 0");
            mUIL_LineInfo->node().setX(mf_lineInfoOriginpos + kBonusPayShift);
            mc_DisPlayMoney.Initialize(singleton->Get_basic3BonusPoint10() * 10 * singleton->Get_TotlaBetTimes(), false,
                                       false, 0.6, kFrameSeconds);
            m_3BonusMiniSymbol_Spr->setActive(true);
            mb_BonusStartState = 2;
            break;
        case 2:
            if (!mc_DisPlayMoney.UpdateMoneyCount()) mb_BonusStartState = 3;
            WinDisplay_AdjustPositionWinText();
            // Written after the update, even on the call that ends the count, so the last text
            // matches the count's final amount.
            mUIL_LineInfo->setText("Pay " + thousands(mc_DisPlayMoney.GetCurrentCountMoney()));
            break;
        case 4:
            m_3BonusMiniSymbol_Spr->setActive(false);
            mUIL_LineInfo->node().setActive(false);
            mUIL_LineInfo->node().setX(mf_lineInfoOriginpos);
            break;
        default: break;
    }
}

void UIMenu::ButtonClick_Exit() {
    // mb_state has to be looked at before SetNewWindow(0), which resets it.
    if (mb_state == 4) mc_DataAutoPlay.Set_Temp_AutoSpinCount(0);
    SetNewWindow(0);
}

void UIMenu::AutoSpinColliderClick() {
    if (!singleton->IsServerAccess()) return;
    if (!singleton->Check_EnoughChip()) {
        OnMsg_NotEnoughCurChip(true);
        return;
    }
    if (mb_autospinOn_) {
        SetSpinButton(7);
        return;
    }
    // The chosen count is copied to the running one, which LessAutoSpinCount then uses up; the
    // choice itself stays for the next run.
    mc_DataAutoPlay.Set_AutoSpinCount(mc_DataAutoPlay.Get_Temp_AutoSpinCount());
    SetSpinButton(6);
}

void UIMenu::AutoSpinCountButtonClick() {
    if (!singleton->IsServerAccess()) return;
    mc_DataAutoPlay.Set_AutoSpinCount(mc_DataAutoPlay.Get_Temp_AutoSpinCount());
    // If auto play is already running, the new count replaces the spins left without a restart. A
    // count of 0 starts nothing.
    if (mb_autospinOn_) {
        if (mc_DataAutoPlay.Get_AutoSpinCount() > 0)
            view_.setText("mUILB_LeftAutoSpinCount", std::to_string(mc_DataAutoPlay.Get_AutoSpinCount()));
    } else if (mc_DataAutoPlay.Get_AutoSpinCount() > 0) {
        SetSpinButton(6);
    }
    // State 6 may already have closed the window; SetNewWindow(0) then finds nothing open and
    // returns.
    SetNewWindow(0);
}

void UIMenu::ValueChange_TuboSpinState() {
    mc_DataAutoPlay.Set_TurboSpinState(!mc_DataAutoPlay.Get_TurboSpinState());
    mc_Setting->autoplay_update_turbospin(mc_DataAutoPlay.Get_TurboSpinState());
}

void UIMenu::ValueChange_QuickSpinState() {
    // Two switches show this one setting. Either flips the stored value, and both are then written
    // from it so that they agree.
    mc_DataAutoPlay.Set_QuickSpinState(!mc_DataAutoPlay.Get_QuickSpinState());
    mc_Setting->system_update_quickspin(mc_DataAutoPlay.Get_QuickSpinState());
    mc_Setting->autoplay_update_quickspin(mc_DataAutoPlay.Get_QuickSpinState());
}

void UIMenu::ValueChange_SoundState() {
    mc_DataAutoPlay.Set_SoundState(!mc_DataAutoPlay.Get_SoundState());
    audio_->OnOffsound(mc_DataAutoPlay.Get_SoundState());
    mc_Setting->system_update_sound(mc_DataAutoPlay.Get_SoundState());
}

void UIMenu::ValueChange_CountAutoSpinState(float value) {
    // The position is cut to a whole count: 0.257 gives 25. A move that leaves the count unchanged
    // ends here, while 0 and 1 are raised to 2, the smallest count the slider can choose.
    int count = static_cast<int>(value * kMenuAutoSliderMax);
    if (count == mc_DataAutoPlay.Get_Temp_AutoSpinCount()) return;
    if (count <= 1) {
        autoSlider_->setValue(0.02f);
        count = 2;
    }
    mc_DataAutoPlay.Set_Temp_AutoSpinCount(count);
    autoplay_update_autospincount(count);
}

// The chosen count, on its label and on the start button.
void UIMenu::autoplay_update_autospincount(int count) {
    mc_Setting->autoplay_update_autospincount(count);
}

void UIMenu::On_Off_UISystmButton(bool on) {
    m_SetSystem_Butt->setEnabled(on);
    m_SetGameRule_Butt->setEnabled(on);
}

void UIMenu::fillSystemWindow() {
    mc_Setting->system_update_all(mc_DataAutoPlay.Get_SoundState(), mc_DataAutoPlay.Get_QuickSpinState(),
                                  mi_bet_Temporay * singleton->Get_Basicbet100());
}

void UIMenu::fillBetWindow() {
    const int64_t money = mi_bet_Temporay * singleton->Get_Basicbet100();
    // The first bet label ends up with the money. The second is not touched by this call, so the
    // step is written to it separately.
    mc_Setting->UpdateAllState_BetLabel(mi_coinline, mi_moneyValue, money);
    view_.find<ui::Label>("m_Bet_Label_1")->setKey("SLOT_BET_STEP", mi_betsetting);
    // These two calls settle the buttons for the middle steps, where UpdateAllState_Bet changes
    // nothing.
    mc_Setting->UpdateIndivisualButtonState_Bet(0, mi_betsetting < kLastBetStep);
    mc_Setting->UpdateIndivisualButtonState_Bet(1, mi_betsetting > kFirstBetStep);
    mc_Setting->UpdateAllState_Bet(mi_coinline, mi_moneyValue, mi_betsetting);
}

void UIMenu::fillAutoPlayWindow() {
    mc_Setting->autoplay_update_all(mc_DataAutoPlay.Get_TurboSpinState(), mc_DataAutoPlay.Get_QuickSpinState(),
                                    mc_DataAutoPlay.Get_Temp_AutoSpinCount(), true);
}

void UIMenu::showBoardWindow(int window, bool shown) {
    mc_Setting->MakeEnable_Or_DisAble(window, shown);
}

// Opens window n, closes the board for 0, and treats the number of the open window as a request to
// close it. From 1, asking for 2 swaps the pages, while asking for 1 again closes the board. Only
// closing runs closingStep.
void UIMenu::SetNewWindow(int n) {
    const int m = mb_state;
    if (n == 0 && m == 0) return;
    if (n == m) {
        showBoardWindow(m, false);
        board_->setActive(false);
        mb_state = 0;
        closingStep();
        return;
    }
    // The old page must be hidden before the new one is shown. Both calls also switch the blocker,
    // so the other order would leave it off behind the open page.
    showBoardWindow(m, false);
    board_->setActive(n != 0);
    mb_state = static_cast<uint8_t>(n);
    // The auto-play window is left by its own button.
    mc_Setting->SetExitButton(n == 1 || n == 2 || n == 3);
    view_.node("BTN_BoardExit").setPosition(n == 1 ? Vec3{700, 380, 0} : Vec3{330, 230, 0});
    if (n != 0) {
        showBoardWindow(n, true);
        windowStep(n);
    } else {
        closingStep();
    }
}

void UIMenu::windowStep(int window) {
    switch (window) {
        case 1:
            mc_Setting->ReSetGameRule_PosOfScrollPanel();
            Adjust_NewBet_GameRule();
            break;
        case 2: fillBetWindow(); break;
        case 3: fillSystemWindow(); break;
        case 4: fillAutoPlayWindow(); break;
        default: break;
    }
}

void UIMenu::closingStep() {
    const int64_t before = mi_bet_Temporay;
    recomputeBet();
    // Redraws only if the bet units really changed while the board was open.
    if (before != mi_bet_Temporay) UpdateDisplay_Bet();
}

void UIMenu::Adjust_NewBet_GameRule() {
    const singleton_PointManager& points = singleton_PointManager::GetInstance();
    for (int symbol = 0; symbol < kPayingSymbols; ++symbol) {
        std::string text;
        for (int length = 5; length >= 2; --length) {
            // Run lengths 5 to 2 map to indexes 3 to 0. The first length without a positive value
            // ends the list, so shorter runs are not looked at.
            const int match = points.GetmatchPoint(symbol, length - 2);
            if (match <= 0) break;
            if (!text.empty()) text += "\n";
            // Widening to 64 bits comes before the multiplication, which keeps large bets from
            // overflowing an int. A value of 20 with 3 bet units gives 20 * 10 * 3 = 600.
            text += fmt::format("{} - {}", length, longMoney_Omit_thousand(int64_t{match} * 10 * mi_bet_Temporay));
        }
        view_.setText(fmt::format("PayLabel_{}", symbol), text);
        view_.find<ui::Sprite>(fmt::format("PaySymbol_{}", symbol))->setSprite(singleton->Get_SpriteName(symbol));
    }
}

}  // namespace zelk::slots
