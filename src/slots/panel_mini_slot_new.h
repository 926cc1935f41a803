#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/enums/declarations.h"
#include "foundation/window.h"
#include "slots/model/mini_slot_grid.h"
#include "slots/view/mini_reel.h"

namespace zelk {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

struct SC_RST_SLOT_SPIN;

// The base name of a symbol's pictures on a slot, to which its frame, 1 or 2, is added.
std::string GetSlotItemName(uint8_t SlotIndex, int ItemIndex);

// The help page of a mini slot: six lines, in an order that depends on the slot.
class Panel_Slot_Tutorial : public Component {
public:
    void wire(std::array<Ref<ui::Label>, 6> labels) { Label_Explain_ = std::move(labels); }
    void Show();
    void Hide() { node().setActive(false); }

    std::array<Ref<ui::Label>, 6> Label_Explain_;
    uint8_t SlotIndex_ = 1;
};

// One of the lobby's three-reel slots. There is a window for each slot index, from 1, its node named with the number
// after it. The player chooses one to three line groups and a multiplier, and spins once or in auto play; the server
// decides the result, and the reels land on a grid that shows it.
class Panel_MiniSlot_New : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_MiniSlot_New_", WindowKind::FullScreen, WindowHome::Scene};
    static constexpr int kSlots = 10;
    static constexpr uint8_t kFirstFreeSpinSlot = 6;

    Panel_MiniSlot_New() : Window("slots/panel_mini_slot", {.animated = false}) {}

    uint8_t SlotIndex() const { return SlotIndex_; }

    virtual void Show(uint8_t SlotIndex);
    void Hide() override;
    void SetJackpot();
    void Receive_SlotSipn(const SC_RST_SLOT_SPIN& record);
    void Receive_Finish(const SlotLine_New::Result& result);
    void OnSlotEnter(int32_t Count) { SetUserCount(Count); }

    // For the tests: what the reels will land on.
    const mini_slot::Grid& grid() const { return NumberArray_; }
    bool spinning() const { return bSpining_; }
    bool autoPlaying() const { return bAuto_; }

protected:
    virtual void Init();
    virtual void Refresh();
    virtual void OnBTN_Auto();
    virtual void OnBTN_Spin();

    void bind(const ui::Layout& view) override;
    void onBackKey() override { Hide(); }
    void onClosed() override;
    void update() override;

    // What either kind of panel does on opening, before its own Init.
    void openCommon(uint8_t SlotIndex);
    // The camera, the routines, the music and the flags, as every opening leaves them.
    void settle();
    void showPrizeValues();
    void showJackpot(int64_t amount);
    const char* betTypeText() const;
    const char* needBetKey() const;
    void ShowResult(const SlotLine_New::Result& result);
    void Refresh_Chip_Gem();
    // The money that the credit well shows: chips or tokens.
    virtual REWARD_TYPE creditType() const;
    bool betsTokens() const;
    int64_t creditOf() const;
    int64_t payingBalance() const;
    int64_t& payingBalanceInUser() const;
    std::string moneyText(int64_t amount, bool dollars) const;
    std::string creditText() const;
    void drawBalances();
    void SetBetLine();
    void SetAuto(bool on);
    void SpinSelect_Show();
    void SpinSelect_Hide();
    void SetUserCount(int32_t Count);
    void PlayAni();
    void buttonSound() const;
    void setPayTable();
    void showRewardIcon(REWARD_TYPE type);
    Routine EM_ShowResult(SlotLine_New::Result result);
    Routine EM_Count(int64_t reward, REWARD_TYPE type);
    Routine EM_Finish();
    Routine EM_Popup_Camera_Ani(std::string first, std::string second);
    void Init_Popup_Camera();
    void Popup_Camera_Idle_Slot();
    void flyOut(REWARD_TYPE type, int64_t value, Vec3 from);

    void OnBTN_Bet_Up();
    void OnBTN_Bet_Down();
    void OnBTN_Fever(uint8_t multiplier);
    void OnBTN_Fever_x1() { OnBTN_Fever(1); }
    void OnBTN_Fever_x5() { OnBTN_Fever(5); }
    void OnBTN_Fever_x10() { OnBTN_Fever(10); }
    void OnBTN_Close();
    void OnBTN_Tutorial();
    void OnBTN_Slot_Up();
    void OnBTN_Slot_Down();
    void OnBTN_CameraAni_X();

    Ref<Node> Animator_Popup_Camera_;
    std::array<Ref<Node>, 3> BetLine_;
    std::array<Ref<SlotLine_New>, 3> SlotLine_;
    Ref<ui::Sprite> Sprite_RewardType_;
    Ref<ui::Label> Label_Win_;
    Ref<Node> WinPill_;
    Ref<ui::Label> Label_Board_Jackpot_;
    Ref<ui::Label> Label_Jackpot_;
    Ref<ui::Label> Label_Chip_;
    Ref<ui::Label> Label_Gem_;
    Ref<ui::Label> Label_BetCount_;
    Ref<ui::Label> Label_BetHelp_;
    Ref<ui::Label> Label_PayTable_;
    Ref<ui::Sprite> Sprite_Credit_Icon_;
    Ref<ui::Label> Label_Credit_Type_;
    Ref<ui::Label> Label_BetType_;
    Ref<Node> PayTable_Chip_;
    Ref<Node> PayTable_Gem_;
    Ref<Node> BetHelp_;
    Ref<Node> Spin_Select_;
    Ref<Node> Auto_Select_;
    std::array<Ref<Node>, 3> Fever_Select_;
    Ref<Panel_Slot_Tutorial> Tutorial_;
    Ref<Node> CameraAni_X_;
    Ref<Node> SlotEffect_Fever_;
    Ref<ui::Label> Label_SlotEffect_Fever_;
    std::array<Ref<ui::Label>, 10> Label_PrizeValue_;
    Ref<ui::Label> Label_UserCount_;
    Ref<ui::Label> Label_Connected_;
    Ref<ui::Label> Label_Title_;

    bool bAuto_ = false;
    bool bCamera_UpDown_ = false;
    bool bSpining_ = false;
    uint8_t Multiplication_ = 1;
    int Bet_ = 0;
    int LineType_ = 0;
    mini_slot::Grid NumberArray_{};
    int64_t Chip_ = 0;
    int64_t Gem_ = 0;
    bool bCameraAni_X_ = false;
    std::function<void(const SlotLine_New::Result&)> onCallBackArray;
    REWARD_TYPE BetType_{2};
    int64_t BetValue_ = 1;
    uint8_t SlotIndex_ = 1;
    int64_t JackpotBaseValue_ = 0;
    int64_t Jackpot_ = 0;
    int64_t add_jackpot_ = 0;
    int64_t add_gap_ = 0;
    double fCheck_LeapGap_ShowJackpot_ = 0;
    double fCheck_ScreenSleepTime_ = 0;
    bool skip_ = false;

private:
    void markActivity();
};

// The free-spin slot: each spin costs one free spin and one bet unit, and plays every line at x3.
class Panel_MiniSlot_New_Fruit : public Panel_MiniSlot_New {
public:
    void Show(uint8_t SlotIndex) override;

protected:
    void Init() override;
    void Refresh() override;
    void OnBTN_Auto() override;
    void OnBTN_Spin() override;

    void bind(const ui::Layout& view) override;

private:
    REWARD_TYPE creditType() const override;
    void ShowResultFruit(const SlotLine_New::Result& result);
    Routine EM_ShowResultFruit(SlotLine_New::Result result);
    Routine EM_EndFruit();

    Ref<ui::Label> Label_Spin_;
    Ref<ui::Label> Label_Token_;
    Ref<ui::Label> Label_Const_Spin_;
    Ref<ui::Label> Label_Const_Token_;
    Ref<ui::Label> Label_Const_Auto_;
};

}  // namespace zelk
