#pragma once

#include <array>

#include "games/common/view/sliding_bar.h"
#include "games/holdem/model/raise_picker.h"
#include "games/holdem/protocol/holdem_types.h"
#include "ui/layout.h"

namespace zelk {

class PlayManager_HD;

namespace ui {
class Slider;
}

// Every control the seated player touches at the Hold'em table: the action bar with its raise picker, the pre-action
// bar on other seats' turns, the show-card bar, the upper bar with the exit, the seat options, the avatars and the
// mission help, the seat buttons on free seats, and the I'm-back and add-chips buttons. Every amount it shows or
// sends comes from the table's model, which the controller fills from the server's turn before it calls this; the same
// code serves limit and no-limit tables.
class InGameControls_HD : public Component {
public:
    void bind(const ui::Layout& view);

    // Bars
    void SavePos(bool bAspect_16_9);
    void Init();
    void ShowHide_Upper(bool bShow, float fMoveTime);
    void ShowHide_Actions(bool bShow, float fMoveTime);
    void ShowHide_Reserve(bool bShow, float fMoveTime);
    void ShowHide_ShowCard(bool bShow, float fMoveTime);
    bool isShowCard() const { return bShowCard_; }
    bool isActionShown() const { return bButtons_Action_Show_; }
    bool isReserveShown() const { return bButtons_Reserve_Show_; }
    void AllInEffect_Show();
    void AllInEffect_Hide();
    void Reserved_Out_Icon(uint8_t Reserved);
    void ImBack_Button_OnOff(bool bOnOff);
    void ChipAdd_Button_OnOff(bool bOnOff);
    void MissionData(std::span<const HD_MISSION_DATA> missions);
    void To_AllIn_Text(int Bet_Type);

    // The own turn and the raise picker
    void Buttons_ReloadText();
    void Buttons_Action();
    void OnOff_All_Buttons(bool bOn);
    void SetCurrentRaise();
    void Refresh_Money();
    void Send_Bet(HD_BETTYPE Bet_Type, int64_t Bet_Amount);
    void OnBTN_Fold();
    void OnBTN_Check();
    void OnBTN_Call();
    void OnBTN_Bet();
    void OnBTN_Raise();
    void OnBTN_Preset(holdem::RaisePreset preset);
    void OnBTN_Min() { OnBTN_Preset(holdem::RaisePreset::Min); }
    void OnBTN_3BB() { OnBTN_Preset(holdem::RaisePreset::ThreeBB); }
    void OnBTN_Pot() { OnBTN_Preset(holdem::RaisePreset::Pot); }
    void OnBTN_Pot_X2() { OnBTN_Preset(holdem::RaisePreset::PotX2); }
    void OnBTN_Pot_X3() { OnBTN_Preset(holdem::RaisePreset::PotX3); }
    void OnBTN_Max() { OnBTN_Preset(holdem::RaisePreset::Max); }
    void OnBTN_Raise_Add_Press();
    void OnBTN_Raise_Add_Release() { bRaiseAdd_ = false; }
    void OnBTN_Raise_Sub_Press();
    void OnBTN_Raise_Sub_Release() { bRaiseSub_ = false; }

    // Pre-actions
    void Buttons_Reserve();
    void Buttons_ReloadText_Reserve();
    void Refresh_Money_Reserve();
    void Set_Bar_Reserve();
    void OnBTN_Reserve(holdem::HoldemReserve::Choice choice);
    void OnBTN_Fold_Reserve() { OnBTN_Reserve(holdem::HoldemReserve::FOLD); }
    void OnBTN_Check_Reserve() { OnBTN_Reserve(holdem::HoldemReserve::CHECK); }
    void OnBTN_Call_Reserve() { OnBTN_Reserve(holdem::HoldemReserve::CALL); }
    void OnBTN_AnyCall_Reserve() { OnBTN_Reserve(holdem::HoldemReserve::ANY_CALL); }
    bool isReserve_Send() const;
    bool Buttons_Reserve_Event();
    void Clear_Reserve();
    holdem::HoldemReserve& reserve() { return reserve_; }

    // Seats and the upper bar
    void SeatButton_All_OnOff(bool bOnOff);
    void SeatButton_OnOff(int index, bool bOnOff);
    void SeatButton_All_Down_Empty(bool bDown);
    void SeatButton_Down_Empty(int index, bool bDown);
    void OnBTN_Exit();
    void OnBTN_ImBack();
    void OnBTN_ChipAdd();
    void OnBTN_SitOutOption();
    void OnBTN_InGameSlot();
    void OnBTN_AvataOnOff();
    void OnBTN_MissionHelpOnOff();

    // The raise that the picker shows; the model's Chip_Raise_ follows it.
    float sliderValue() const;
    void setSlider(float value);

private:
    PlayManager_HD& play() const;
    holdem::RaiseBounds bounds() const;
    void applyRaise(int64_t amount, float slider);
    void OnBTN_Action(HD_BETTYPE action);
    Routine EM_Raise_Add();
    Routine EM_Raise_Sub();
    Routine repeatPause();

    ui::Layout view_;
    SlidingBar Upper_;
    SlidingBar Action_;
    SlidingBar Reserve_;
    SlidingBar ShowCard_;
    bool bButtons_Action_Show_ = false;
    bool bButtons_Reserve_Show_ = false;
    bool bShowCard_ = false;
    std::array<Ref<Node>, 5> Buttons_{};
    Ref<ui::Slider> UIProgressBar_;
    std::vector<Ref<Node>> Sprite_SeatButton_;
    int64_t Old_Chip_Raise_ = 0;
    bool bRaiseAdd_ = false;
    bool bRaiseSub_ = false;
    double fRaiseAddSubTime_ = 2;
    holdem::HoldemReserve reserve_;
    RoutineHandle allInHide_;
    RoutineHandle repeat_;
};

}  // namespace zelk
