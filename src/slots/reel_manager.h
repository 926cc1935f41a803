#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>

#include "foundation/scene_singleton.h"
#include "slots/model/money_counter.h"
#include "slots/model/result_layout.h"
#include "slots/model/win_totals.h"
#include "slots/protocol/slot_service_client.h"
#include "ui/layout.h"

namespace zelk::slots {
class AudioManager;
class BGAnimation;
class BonusMovingWild;
class EachReel;
class JackPotCtrl;
class SpWin_Manager;
class UIMenu;
}  // namespace zelk::slots

namespace zelk::ui {
class Button;
}  // namespace zelk::ui

namespace zelk {

// The controller of the scene "MyGame", the DedaRid machine: it takes the spin tap, asks the slot service, has the
// server's win laid out, starts and stops the five reels, and hands over to the win presentation, the special win,
// the free spins or the jackpot, then back to idle or to the next automatic or free spin.
class ReelManager : public SceneSingleton<ReelManager> {
public:
    enum class N_PROJECTSTATE : uint8_t { PS_TEST_ORIGIN = 0, PS_TEST_SEVER = 1 };

    ReelManager();
    ~ReelManager() override;

    void ClickSpin();
    void ClickStopSpin_By_BGCollider_AutoStop();
    // True when the press was used here.
    bool ButtonClick_Android_BackButton();
    // Whether a press of the back key would close a window, end auto play or ask to leave; otherwise it is used here
    // and nothing happens, and the top bar's back button stands greyed.
    bool backPressActs() const;
    // The leave was granted: the settings are kept and the sound stops.
    void leaving();

    uint8_t state() const { return m_Gamestate; }
    const slots::MainSlotCtrl& totals() const { return mc_SlotCtrl; }
    slots::ResultLayout& layout() { return layout_; }
    slots::UIMenu& menu() { return *mc_UIMenu; }
    slots::EachReel& reel(int index) { return *m_Reel[index]; }
    slots::SpWin_Manager& specialWin() { return *m_SPWinEffect; }
    slots::JackPotCtrl& jackpot() { return *m_JPot; }
    slots::BonusMovingWild& movingWilds() { return *mc_BonusWildEvent; }
    slots::BGAnimation& background() { return *mc_BGAniControl; }
    int winKind() const { return mb_winkind; }
    int64_t winMoney() const { return ml_WinMoney100_BetTimes; }
    // The free spins' intro or result panel waits for the player to close it.
    bool bonusPanelWaiting() const { return resultButtonsLive_ && (mb_gameStartstate == 10 || mb_gameEndstate == 10); }
    // The line of the win presentation on show, -1 when none.
    int lineOnShow() const;

private:
    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;

    void frameStep();
    void fixedStep();
    bool CheckServerReply();
    void sendFinish(const slots::SpinFinish& finish);
    void tellRefusal(slots::N_SLOT_REQ_RESULT result);
    void failStop();
    void showFailure();
    void Call_SpinStopSetting(uint8_t kind);
    void SpinStopSetting(uint8_t kind, int teaseReel);
    void stoppingStep();
    void evaluate();
    void SetSpecialWinEffect(int64_t chips, int winKind, bool endOfBonus);
    void SetBackToNormalGame();
    void Register_NewBornWild();
    void SetWild_NewPlace();
    void disableSystemButtons(bool disabled);
    void writePlaques();
    bool allReels(uint8_t spinState) const;
    // The back key may ask to leave: idle, a win counted out, or a machine stopped by a failure.
    bool mayLeave() const;

    // The win presentation.
    void InitWinLine();
    void WinSymbolDisplay_Process(int kind);
    void Register_WinSymbolAnimation_All();
    void Activate_WinSymbolAnimation_ByWinLine();
    void Activate_WinSymbolAnimation_All(bool sound);
    bool CheckEndAnimtaion_ByWinLine();
    bool CheckEndAnimtaion_All();
    void EndAnimtaion_All(bool rename);
    bool CheckBonusSymbo_ForPlusSpin();
    void animateCell(int reel, int sprite, int symbol);
    bool stillRunning(int reel, int sprite);
    void showLine(int line);
    void hideLine();
    void showWinFrames(bool allLines);

    // The free spins and the jackpot, as far as this scene plays them.
    int StartProcess();
    uint8_t EndProcess(int64_t money);
    // The result panel has begun.
    bool Check_Able_To_UpdateChip() const { return mb_gameEndstate != 0; }
    // The player closes the intro or the result panel.
    void Click_Close();
    void showResultButtons(bool live);
    void bonusSymbolSparks(bool on);
    void FreeSpinDisplay_OnOff(bool on);
    void FreeSpinDisplay_Update_Less();
    void FreeSpinDisplay_Update_Add();
    void FreeSpinDisplay_AnimatorProcess();
    void SetPlusSpin(float x, float y, int index);
    bool FinishPlusSpinAni();
    void BonusSprAnimation_Update(int frame);
    void OnOff_3BonusAnimation(bool on, bool spriteAnimation, bool spinOff);
    void ReelEffectWithParticle(bool on);
    // Night falls over the savanna for the free spins; the day comes back in steps.
    void nightFalls();
    void SetFadeIn_Day();
    bool FadeIn_Day();
    // Shows the not-enough-chips message when asked.
    bool Check_EnoughCurChip(bool message);

    ui::Layout view_;
    slots::singletonUser& singleton;
    slots::singleton_PointManager& singleton_PointManager;
    slots::ResultLayout layout_;
    slots::MainSlotCtrl mc_SlotCtrl;
    slots::WebRequest_Test mc_Web;
    std::mt19937 random_;
    std::array<Ref<slots::EachReel>, slots::kReels> m_Reel;
    Ref<slots::UIMenu> mc_UIMenu;
    Ref<slots::SpWin_Manager> m_SPWinEffect;
    Ref<slots::JackPotCtrl> m_JPot;
    Ref<slots::BonusMovingWild> mc_BonusWildEvent;
    Ref<slots::AudioManager> m_AudioM;
    Ref<slots::BGAnimation> mc_BGAniControl;
    Ref<ui::Label> mUILb_UserNickName;
    Ref<ui::Button> BTN_GoTo_Lobby_;
    Ref<ui::Label> mUI_TestLabel_Wrongchip;
    // The plate under that note, shown with it.
    Ref<Node> note_;

    double mf_QuickSpinTime = 0.8;
    uint8_t mb_3bonuseff = 0;
    uint8_t m_Gamestate = 0;
    double mf_timer = 0;
    double mf_TimeLimit = 0;
    int mb_winkind = 0;
    uint8_t mb_allanicount = 0;
    uint8_t mb_MaxAllani = 1;
    bool mb_reelspinsoundOn = false;
    bool mb_spinSoundFlag = false;
    int64_t mi_saveTotalBetTimes = 0;
    int64_t plaqueBet_ = -1;
    int64_t ml_WinMoney100_BetTimes = 0;
    bool mb_server_set = false;
    bool mb_lastSpinWon = false;
    bool mb_failureShown = false;
    // Why the service refused the spin that is stopping, told when it has stopped.
    std::optional<slots::N_SLOT_REQ_RESULT> refusal_;
    N_PROJECTSTATE ProjectState = N_PROJECTSTATE::PS_TEST_ORIGIN;
    // The intro and the result panel of the free spins.
    uint8_t mb_gameStartstate = 0;
    uint8_t mb_gameEndstate = 0;
    bool mb_StartPopUp = false;
    int mi_Result_FreeSpincount = 0;
    int bonusFrameStep_ = 0;
    bool resultButtonsLive_ = false;
    slots::DisplayIncreaseMoney mc_DisPlayMoney;
    double plusSpinsUntil_ = 0;
};

}  // namespace zelk
