/*
 * Holds a slot machine's menu state and offers it to the rest of the machine through small read
 * accessors, while clicks, bet changes and win updates come in through public methods. The quick
 * spin, turbo and auto spin answers come from one settings object, mc_DataAutoPlay, and the win
 * and chip amounts run in two separate counters. The window buttons share one entry, SetNewWindow,
 * and differ just by the number they pass. wire() takes the layout and the audio by reference, and
 * onDisable and onQuit both end in Save.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "slots/model/money_counter.h"
#include "slots/model/play_mode_settings.h"
#include "slots/model/play_state.h"
#include "slots/view/system_setting.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk::ui {
class Button;
class Toggle;
class Slider;
}  // namespace zelk::ui

namespace zelk::slots {

class AudioManager;

enum class N_CURR_SPINSTATE : uint8_t { CUR_SPINSTATE_SPINON = 0, CUR_SPINSTATE_SPINOFF = 1, CUR_SPINSTATE_EVENT = 2 };

// The machine's menu bar: spin and auto play, the bet, the chips, the win display and the board's windows. It keeps
// the play-mode settings between runs.
class UIMenu : public Component {
public:
    // The layout of the machine, and its sound.
    void wire(const ui::Layout& view, AudioManager& audio, singletonUser& user = singletonUser::GetInstance());

    void SetSpinButton(int state);
    bool IsQuickSpinOn() const { return mc_DataAutoPlay.Get_QuickSpinState(); }
    bool IsTurboSpin() const { return mc_DataAutoPlay.Get_TurboSpinState(); }
    void LessAutoSpinCount();
    void OnStopClickColliderOnly();
    void OffStopClickColliderOnly();
    void OnMsg_NotEnoughCurChip(bool on);
    // The same message with another text: why the service refused a spin.
    void ShowMessage(std::string_view key);
    void End_Check_EnoughCurChipAnimator();
    void UpdateNewCurchip(uint8_t kind, bool always);
    void UpdateCurChipCount();
    void WinDisplay_SetState(int state);
    void WinDisplay_UpdateTotalSumMoney(int64_t money, bool accumulate);
    void WinDisplay_UpdateMoney();
    void WinDisplay_UpdateMoney_Instant();
    // Asks the win counter alone, so the chip counter may still be running when this turns true.
    bool WinDisplay_CheckDoneUpdateMoney() const { return !mc_DisPlayMoney.IsStillUpdate(); }
    // The array type fixes the symbols at five, the same count as m_MiniSymbol_Spr has sprites.
    void WinDisplay_UpdateWinLine(int point, int line, const std::array<int, 5>& symbols, int64_t money);
    void ButtonClick_Exit();
    void AutoSpinColliderClick();
    void AutoSpinCountButtonClick();
    // SetNewWindow tells the windows apart by these numbers: 1 for the game rules, 2 for the bet,
    // 3 for the system, 4 for auto play, and 0 from a click on the background. A new window needs
    // a number of its own.
    void ButtonClick_GameRule() { SetNewWindow(1); }
    void ButtonClick_SetBet() { SetNewWindow(2); }
    void ButtonClick_SetSystem() { SetNewWindow(3); }
    void ButtonClick_SetAutoPlay() { SetNewWindow(4); }
    void Click_BG() { SetNewWindow(0); }
    void ValueChange_TotalBetUP();
    void ValueChange_TotalBetDn();
    // The bet window's buttons, which move the same bet step.
    void ValueChange_CoinLineUP() { ValueChange_TotalBetUP(); }
    void ValueChange_CoinLineDn() { ValueChange_TotalBetDn(); }
    void ValueChange_TuboSpinState();
    void ValueChange_QuickSpinState();
    void ValueChange_SoundState();
    void ValueChange_CountAutoSpinState(float value);
    void autoplay_update_autospincount(int count);
    // The system and game-rule buttons, state only.
    void On_Off_UISystmButton(bool on);
    // Stores the stage and does nothing more; BonusEventStartProcess is a separate call.
    void SetBonusStartState(uint8_t stage) { mb_BonusStartState = stage; }
    void BonusEventStartProcess();

    bool mb_autospinOn() const { return mb_autospinOn_; }
    // A public field, so a write from outside reaches it without any method of the menu running.
    // The same goes for mb_state.
    uint8_t mb_ChangedBet = 0;
    uint8_t mb_state = 0;
    N_CURR_SPINSTATE spinState() const { return me_CurrSpinState; }
    int betStep() const { return mi_betsetting; }
    int autoSpinsLeft() const { return mc_DataAutoPlay.Get_AutoSpinCount(); }
    int chosenAutoSpins() const { return mc_DataAutoPlay.Get_Temp_AutoSpinCount(); }
    int64_t Get_bet_Temporay() const { return mi_bet_Temporay; }
    // A reference to the running counter, not a copy: a caller sees it move on, and must not hold
    // it longer than the menu lives.
    const DisplayIncreaseMoney& winCounter() const { return mc_DisPlayMoney; }
    const DisplayIncreaseMoney& chipCounter() const { return mc_CurChipDisPlayMoney; }

private:
    // The settings are kept whenever the menu goes away, however the machine is left, and when the app is paused.
    void Save();
    // Save is reached from more than one hook, so it must bear being called again with nothing
    // changed in between.
    void onDisable() override { Save(); }
    // Gets a flag where its neighbours get none, so the body must tell a pause from the return.
    void onPause(bool paused) override;
    void onQuit() override { Save(); }

    void load();
    void recomputeBet();
    void changeBet(int by);
    void UpdateDisplay_Bet();
    void CheckSet_UIBetButton(bool on);
    void closeBetAndAutoWindows();
    void SetNewWindow(int window);
    void showBoardWindow(int window, bool shown);
    void windowStep(int window);
    void closingStep();
    void Adjust_NewBet_GameRule();
    void fillSystemWindow();
    void fillBetWindow();
    void fillAutoPlayWindow();
    void WinDisplay_AdjustPositionWinText();
    void setAutoChildren(bool running);
    void setSpinEnabled(bool enabled);
    void showMiniSymbols(bool shown);
    std::string moneyText(int64_t amount) const;

    ui::Layout view_;
    // A plain pointer, null at first, which does not keep its object alive; the same holds for
    // audio_.
    singletonUser* singleton = nullptr;
    AudioManager* audio_ = nullptr;
    GameMainData_AutoPlay mc_DataAutoPlay;
    MyscrpitableObject mc_ScriptableData;
    Ref<SystemSetting> mc_Setting;
    AndroidFile mc_AndroidFile;
    bool mb_autospinOn_ = false;
    uint8_t mb_BonusStartState = 0;
    float mf_wintextOriginpos = 0;
    float mf_lineInfoOriginpos = 0;
    int32_t mi_coinline = 1;
    int32_t mi_moneyValue = 0;
    int32_t mi_betsetting = 1;
    // Held in 64 bits, while the bet step, the coin line and the money value are 32-bit numbers.
    int64_t mi_bet_Temporay = 1;
    N_CURR_SPINSTATE me_CurrSpinState = N_CURR_SPINSTATE::CUR_SPINSTATE_SPINON;
    int64_t ml_saveCurrMoney = 0;
    DisplayIncreaseMoney mc_DisPlayMoney;
    DisplayIncreaseMoney mc_CurChipDisPlayMoney;
    bool loaded_ = false;

    Ref<ui::Button> mUIB_SpinButton;
    Ref<Node> mUISpr_StopSpin;
    Ref<ui::Button> mGOj_AutoSpin;
    Ref<Node> mUILB_LeftAutoSpinCount;
    Ref<ui::Button> mUIB_UIBetDn;
    Ref<ui::Button> mUIB_UIBetUP;
    Ref<ui::Button> m_SetGameRule_Butt;
    Ref<ui::Button> m_SetBet_Butt;
    Ref<ui::Button> m_SetSystem_Butt;
    Ref<ui::Button> m_SetAutoPlay_Butt;
    Ref<Node> mGB_Collider;
    Ref<Node> mUIL_WinText;
    Ref<ui::Label> mUIL_NewShowMoney;
    Ref<ui::Label> mUIL_LineInfo;
    Ref<ui::Label> mUIL_WinnerText;
    std::array<Ref<ui::Sprite>, 5> m_MiniSymbol_Spr;
    Ref<Node> m_3BonusMiniSymbol_Spr;
    Ref<Node> mUILb_CheckChipMsg;
    Ref<Node> board_;
    Ref<ui::Slider> autoSlider_;
};

}  // namespace zelk::slots
