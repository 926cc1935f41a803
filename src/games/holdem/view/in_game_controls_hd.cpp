/*
 * Drives the player's controls at the hold'em table: the turn's buttons and raise slider, the
 * pre-actions, the seat buttons and the upper bar. The table's play model holds the chip figures;
 * Buttons_Action corrects them for the turn, slider and buttons change Chip_Raise_, and
 * OnBTN_Action sends the result through Send_Bet. Pre-actions live in reserve_, which is given the
 * price and the stack anew and decides what to send. Play figures are reached through the open
 * table, so bind must have run, and for the turn and the pre-actions a table must be open.
 */
#include "games/holdem/view/in_game_controls_hd.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/common/view/betting_controls.h"
#include "games/common/view/card_missions.h"
#include "games/holdem/in_game_manager_hd.h"
#include "games/holdem/view/holdem_dialogs.h"
#include "games/holdem/view/seat_info_hd.h"
#include "slots/manager_slot.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/slider.h"
#include "ui/sprite.h"
#include "widgets/table/seat_services.h"

namespace zelk {
namespace {

using holdem::HoldemReserve;
using holdem::RaisePreset;

constexpr float kActionSlide = 0.4f;
constexpr float kReserveSlide = 0.7f;
constexpr double kAllInSeconds = 1.7;
// Timing of a held plus or minus, measured on the real clock from the press; repeatPause chooses
// between the slow and the fast step.
constexpr double kFirstRepeat = 0.5;
constexpr double kSlowRepeat = 0.3;
constexpr double kFastRepeat = 0.1;
constexpr double kSlowFor = 1;
constexpr int kBuyInSeconds = 10;
// Where the bars go when hidden. The opposite signs on the second axis send the upper bar one way
// and the other bars the other way.
constexpr Vec3 kActionsAway{0, -1000, 0};
constexpr Vec3 kShowCardAway{0, -600, 0};
constexpr Vec3 kUpperAway{0, 500, 0};

// Same order as Button_0 to Button_4 and as ActionButton. The index ties the word, the node and
// the click handler together, so a change of order has to be made in all of these places.
constexpr std::array kActionWords{STRING_NUMBER::WORD_FOLD, STRING_NUMBER::WORD_CHECK, STRING_NUMBER::WORD_CALL,
                                  STRING_NUMBER::WORD_BET, STRING_NUMBER::WORD_RAISE};
// Has to follow the order of HoldemReserve::Choice, because Set_Bar_Reserve turns the index into a
// choice. With fewer names than kChoices its at() would throw.
constexpr std::array kReserveNames{"Reserve_Fold", "Reserve_Check", "Reserve_Call", "Reserve_AnyCall"};

enum ActionButton { FOLD_BUTTON, CHECK_BUTTON, CALL_BUTTON, BET_BUTTON, RAISE_BUTTON };

bool offersAnyCall() {
    return !ConstValues::IsKoreanEdition();
}

// The button needs a child named Text, which carries its caption.
void setCaption(Node& button, std::string_view text) {
    ui::Layout(button).setText("Text", text);
}

}  // namespace

void InGameControls_HD::bind(const ui::Layout& view) {
    view_ = view;
    for (int index = 0; index < static_cast<int>(Buttons_.size()); ++index) {
        Buttons_.at(index) = view_.node(fmt::format("Button_{}", index));
    }
    view_.onClick("Button_0", this, &InGameControls_HD::OnBTN_Fold);
    view_.onClick("Button_1", this, &InGameControls_HD::OnBTN_Check);
    view_.onClick("Button_2", this, &InGameControls_HD::OnBTN_Call);
    view_.onClick("Button_3", this, &InGameControls_HD::OnBTN_Bet);
    view_.onClick("Button_4", this, &InGameControls_HD::OnBTN_Raise);
    view_.onClick("BTN_Min", this, &InGameControls_HD::OnBTN_Min);
    view_.onClick("BTN_3BB", this, &InGameControls_HD::OnBTN_3BB);
    view_.onClick("BTN_Pot", this, &InGameControls_HD::OnBTN_Pot);
    view_.onClick("BTN_Pot_X2", this, &InGameControls_HD::OnBTN_Pot_X2);
    view_.onClick("BTN_Pot_X3", this, &InGameControls_HD::OnBTN_Pot_X3);
    view_.onClick("BTN_Max", this, &InGameControls_HD::OnBTN_Max);
    // Plus and minus listen for press and release instead of a click, because holding them repeats
    // the step.
    view_.onPress("BTN_Raise_Add", this, [this](bool down) {
        if (down) {
            OnBTN_Raise_Add_Press();
        } else {
            OnBTN_Raise_Add_Release();
        }
    });
    view_.onPress("BTN_Raise_Sub", this, [this](bool down) {
        if (down) {
            OnBTN_Raise_Sub_Press();
        } else {
            OnBTN_Raise_Sub_Release();
        }
    });
    UIProgressBar_ = view_.find<ui::Slider>("UIProgressBar_");
    // Carries the player's drags into Chip_Raise_. Moves made through setSlider do not come this
    // way, so such code writes the amount itself.
    UIProgressBar_->changed.connect(this, [this](float) { SetCurrentRaise(); });

    view_.onClick("Reserve_Fold", this, &InGameControls_HD::OnBTN_Fold_Reserve);
    view_.onClick("Reserve_Check", this, &InGameControls_HD::OnBTN_Check_Reserve);
    view_.onClick("Reserve_Call", this, &InGameControls_HD::OnBTN_Call_Reserve);
    view_.onClick("Reserve_AnyCall", this, &InGameControls_HD::OnBTN_AnyCall_Reserve);

    for (int place = 0; place < DEFINE_VAL::HD_SEAT_COUNT; ++place) {
        Sprite_SeatButton_.push_back(view_.node(fmt::format("SeatButton_{}", place)));
        SeatButtonInfo_HD& button = Sprite_SeatButton_.back()->add<SeatButtonInfo_HD>();
        // The place on the screen, not the seat's number at the table; HD_Send_SeatOpen finds the
        // seat at the moment of the press. The list is filled in order of place, so its index is
        // the place as well.
        button.place = place;
        view_.onClick(fmt::format("SeatButton_{}/Sprite_SeatButton_", place), &button,
                      &SeatButtonInfo_HD::HD_Send_SeatOpen);
    }
    view_.onClick("BTN_Exit", this, &InGameControls_HD::OnBTN_Exit);
    view_.onClick("ImBack_Button_", this, &InGameControls_HD::OnBTN_ImBack);
    view_.onClick("ChipAdd_Button_", this, &InGameControls_HD::OnBTN_ChipAdd);
    view_.onClick("BTN_SitOutOption_", this, &InGameControls_HD::OnBTN_SitOutOption);
    view_.onClick("Button_UI_AvataOnOff_", this, &InGameControls_HD::OnBTN_AvataOnOff);
    view_.onClick("BTN_MissionHelp_", this, &InGameControls_HD::OnBTN_MissionHelpOnOff);

    Upper_ = SlidingBar(view_.node("Upper_"), kUpperAway);
    Action_ = SlidingBar(view_.node("Action_"), kActionsAway);
    Reserve_ = SlidingBar(view_.node("Reserve_"), kActionsAway);
    ShowCard_ = SlidingBar(view_.node("ShowCard_"), kShowCardAway);
}

// Needs an open table, as the result is used without a test. Code that can run without one asks
// openTable first, as Buttons_ReloadText and SetCurrentRaise do.
PlayManager_HD& InGameControls_HD::play() const {
    return openTable<InGameManager_HD>()->play();
}

// The layout stands where the bars show; only the texts and the hidden extras are set here.
void InGameControls_HD::SavePos(bool /*bAspect_16_9*/) {
    view_.hide("Sprite_x_");
    view_.hide("Root_MissionHelp_");
    view_.setText("Label_MissionHelp_Title_", tr(STRING_NUMBER::POKER_MISSION_EXPLAIN_OVER));
    view_.setText("Label_MissionHelp_", tr(STRING_NUMBER::WORD_MISSION_WARNING));
    setCaption(view_.node("ImBack_Button_"), tr(STRING_NUMBER::IM_BACK));
    setCaption(view_.node("ChipAdd_Button_"), tr(STRING_NUMBER::ADD_CHIPS));
    ImBack_Button_OnOff(false);
    ChipAdd_Button_OnOff(false);
}

// Puts the controls in their starting state. The time of 0 gets past the test for an unchanged
// state in the ShowHide methods, so the bars are set in place even if the flags already agree.
void InGameControls_HD::Init() {
    AllInEffect_Hide();
    ShowHide_Upper(true, 0);
    ShowHide_Actions(false, 0);
    ShowHide_Reserve(false, 0);
    ShowHide_ShowCard(false, 0);
    Buttons_ReloadText();
    SeatButton_All_OnOff(false);
    // Clears the choice in reserve_ alone; the bars show it after Set_Bar_Reserve.
    Clear_Reserve();
    Set_Bar_Reserve();
    view_.show("BTN_InGameSlot_", Manager_Slot::Instance().IsUseInGameSlot());
    view_.hide("Button_UI_AvataOnOff_");
}

void InGameControls_HD::ShowHide_Upper(bool bShow, float fMoveTime) {
    Upper_.slide(bShow, fMoveTime);
}

void InGameControls_HD::ShowHide_Actions(bool bShow, float fMoveTime) {
    // A slide to the state the bar already has is dropped, so repeated calls do not start it over.
    // With time 0 the bar is set regardless. The reserve and show-card bars follow the same rule.
    if (fMoveTime > 0 && bButtons_Action_Show_ == bShow) return;
    bButtons_Action_Show_ = bShow;
    Action_.slide(bShow, fMoveTime);
}

void InGameControls_HD::ShowHide_Reserve(bool bShow, float fMoveTime) {
    if (fMoveTime > 0 && bButtons_Reserve_Show_ == bShow) return;
    bButtons_Reserve_Show_ = bShow;
    Reserve_.slide(bShow, fMoveTime);
}

void InGameControls_HD::ShowHide_ShowCard(bool bShow, float fMoveTime) {
    if (fMoveTime > 0 && bShowCard_ == bShow) return;
    bShowCard_ = bShow;
    ShowCard_.slide(bShow, fMoveTime);
}

void InGameControls_HD::AllInEffect_Show() {
    view_.show("All_In_Effect_");
    // Stops the hiding that an earlier all-in still has pending. Otherwise a second effect 1 s
    // after the first would vanish after 0.7 s instead of 1.7 s.
    allInHide_.stop();
    allInHide_ = startRoutine([](InGameControls_HD& controls) -> Routine {
        co_await seconds(kAllInSeconds);
        controls.AllInEffect_Hide();
    }(*this));
}

void InGameControls_HD::AllInEffect_Hide() {
    view_.hide("All_In_Effect_");
}

// 1 marks the exit as reserved and 0 puts the menu icon back; a higher value leaves both as they
// are.
void InGameControls_HD::Reserved_Out_Icon(uint8_t Reserved) {
    if (Reserved > 1) return;
    view_.show("UILabel_Reserved", Reserved == 1);
    ui::Layout(view_.node("BTN_Exit")).setText("Icon", Reserved == 1 ? "logout" : "menu");
}

void InGameControls_HD::ImBack_Button_OnOff(bool bOnOff) {
    view_.show("ImBack_Button_", bOnOff);
}

void InGameControls_HD::ChipAdd_Button_OnOff(bool bOnOff) {
    view_.show("ChipAdd_Button_", bOnOff);
}

void InGameControls_HD::MissionData(std::span<const HD_MISSION_DATA> missions) {
    showCardMissions(view_, missions);
}

// Uses Bet_Type as the button's index and ignores one out of range. Buttons_Action reloads the
// usual words, so this has to be called after it to last through the turn.
void InGameControls_HD::To_AllIn_Text(int Bet_Type) {
    if (Bet_Type >= 0 && Bet_Type < static_cast<int>(Buttons_.size()))
        setCaption(*Buttons_.at(Bet_Type), tr(STRING_NUMBER::WORD_ALLIN));
}

// The turn

holdem::RaiseBounds InGameControls_HD::bounds() const {
    // Read from the model anew at each call, so it reflects the limits that Buttons_Action has
    // corrected.
    const PlayManager_HD& model = play();
    return {.min = model.Chip_Min_Raise_,
            .max = model.Chip_Max_Raise_,
            .call = model.Chip_Call_,
            .pot = model.Chip_Pot_,
            .bb = model.BB_,
            .stack = model.Get_MyCurChip()};
}

void InGameControls_HD::Buttons_ReloadText() {
    for (int index = 0; index < static_cast<int>(Buttons_.size()); ++index) {
        setCaption(*Buttons_.at(index), tr(kActionWords.at(index)));
    }
    // There may be no table yet when the captions are loaded, and play() needs one. Without a
    // model the preset keeps its 3BB caption.
    const PlayManager_HD* model = openTable<InGameManager_HD>() ? &play() : nullptr;
    const bool halves = model && holdem::presetHalvesPot(model->Chip_Pot_, model->BB_);
    const std::string pot = tr(STRING_NUMBER::WORD_POT);
    view_.setText("BTN_Min/Text", tr(STRING_NUMBER::WORD_MIN));
    view_.setText("BTN_3BB/Text", halves ? "1/2" : "3BB");
    view_.setText("BTN_Pot/Text", pot);
    view_.setText("BTN_Pot_X2/Text", pot + " x2");
    view_.setText("BTN_Pot_X3/Text", pot + " x3");
    view_.setText("BTN_Max/Text", tr(STRING_NUMBER::WORD_MAX));
}

void InGameControls_HD::OnOff_All_Buttons(bool bOn) {
    for (const Ref<Node>& button : Buttons_) button->setActive(bOn);
}

// Opens the player's turn: corrects the limits, shows the buttons that fit and slides the bar in.
// The corrected figures go back into the model, because bounds(), the labels and OnBTN_Action read
// them there later. Chip_Raise_ must already hold the turn's amount, since here it is at most cut
// down.
void InGameControls_HD::Buttons_Action() {
    PlayManager_HD& model = play();
    Old_Chip_Raise_ = model.Chip_Min_Raise_;
    Buttons_ReloadText();
    OnOff_All_Buttons(false);
    // First up to the minimum, then down to the stack, so the stack has the last word. With
    // minimum 400, maximum 300 and stack 250 the maximum becomes 400 and then 250; the other way
    // round it would end at 400, more than the player has.
    if (model.Chip_Max_Raise_ < model.Chip_Min_Raise_) model.Chip_Max_Raise_ = model.Chip_Min_Raise_;
    const int64_t stack = model.Get_MyCurChip();
    if (stack < model.Chip_Max_Raise_) model.Chip_Max_Raise_ = stack;
    // With a stack of 1000, a call of 200 and a maximum of 1000 the player gets fold, call and
    // raise; at a maximum of 200 the raise goes. With nothing to call, check and bet take the
    // places of call and raise.
    if (model.Chip_Call_ < stack) {
        Buttons_.at(FOLD_BUTTON)->setActive(true);
        const bool toCall = model.Chip_Call_ >= 1;
        // A bet or a raise only where the most the turn allows is more than the call: against players who are all
        // in there is nothing to raise.
        const bool mayRaise = model.Chip_Max_Raise_ > model.Chip_Call_;
        Buttons_.at(CALL_BUTTON)->setActive(toCall);
        Buttons_.at(RAISE_BUTTON)->setActive(toCall && mayRaise);
        Buttons_.at(CHECK_BUTTON)->setActive(!toCall);
        Buttons_.at(BET_BUTTON)->setActive(!toCall && mayRaise);
        view_.show("Side_Buttons_Root_", mayRaise);
    } else {
        // The call takes the whole stack or more, so there is nothing left to raise with and the
        // raise controls go. A call of 1500 against a stack of 1000 is put down to 1000, the
        // amount that is then shown and sent.
        Buttons_.at(FOLD_BUTTON)->setActive(true);
        Buttons_.at(CALL_BUTTON)->setActive(true);
        view_.hide("Side_Buttons_Root_");
        // Calling all that is left.
        if (stack < model.Chip_Call_) model.Chip_Call_ = stack;
    }
    // A minimum above the stack raises all that the player has, and no more.
    if (model.Chip_Raise_ >= stack) {
        // The slider move after this is silent, so SetCurrentRaise does not run and replace the
        // amount.
        model.Chip_Raise_ = stack;
        setSlider(1);
    } else {
        setSlider(0);
    }
    Refresh_Money();
    ShowHide_Actions(true, kActionSlide);
}

// Reads 0 as long as bind has not found the slider.
float InGameControls_HD::sliderValue() const {
    return UIProgressBar_ ? UIProgressBar_->value() : 0;
}

void InGameControls_HD::setSlider(float value) {
    if (UIProgressBar_) UIProgressBar_->setValue(value);
}

// The slider moved by the player; the code's own moves are silent.
void InGameControls_HD::SetCurrentRaise() {
    // Without a table, or while isMy() is false, a drag leaves the model as it is.
    if (!UIProgressBar_ || !openTable<InGameManager_HD>() || !play().isMy()) return;
    play().Chip_Raise_ = holdem::raiseAt(bounds(), UIProgressBar_->value());
    Refresh_Money();
}

// Bet and raise print the same Chip_Raise_, as one of them at most is on show in a turn. It has to
// be called after a change to the call or the raise, since the labels do not follow the model by
// themselves.
void InGameControls_HD::Refresh_Money() {
    const PlayManager_HD& model = play();
    view_.setText("Button_2/Money", ConstFunctions::GetChipsString(model.Chip_Call_));
    view_.setText("Button_3/Money", ConstFunctions::GetChipsString(model.Chip_Raise_));
    view_.setText("Button_4/Money", ConstFunctions::GetChipsString(model.Chip_Raise_));
    view_.setText("UILabel_Money_Raise_", ConstFunctions::GetChipsString_BBCode(model.Chip_Raise_, "[FFF800FF]"));
}

// The common end of presets, plus and minus. The amount is stored as given and the slider only
// follows it, so chips are not rounded by a trip through a float position; SetCurrentRaise works
// in the opposite direction.
void InGameControls_HD::applyRaise(int64_t amount, float slider) {
    play().Chip_Raise_ = amount;
    setSlider(slider);
    Refresh_Money();
}

void InGameControls_HD::OnBTN_Preset(RaisePreset preset) {
    playSound(SOUND_NUMBER::CLICK);
    const holdem::RaiseBounds now = bounds();
    const int64_t amount = holdem::presetAmount(now, preset);
    // Min and Max pin the slider to its ends without asking sliderAt; the presets between them get
    // the position that belongs to their amount.
    const float slider = preset == RaisePreset::Min   ? 0.0f
                         : preset == RaisePreset::Max ? 1.0f
                                                      : holdem::sliderAt(now, amount);
    applyRaise(amount, slider);
}

void InGameControls_HD::OnBTN_Raise_Add_Press() {
    playSound(SOUND_NUMBER::CLICK);
    const holdem::RaiseBounds now = bounds();
    const int64_t amount = play().Chip_Raise_;
    // Remembers the last amount below the top, so that minus can return to it after plus has
    // reached the top, where the last step may be shorter than the others.
    if (amount != now.top()) Old_Chip_Raise_ = amount;
    const int64_t raised = holdem::raiseStepUp(now, amount);
    applyRaise(raised, holdem::sliderAt(now, raised));
    bRaiseAdd_ = true;
    fRaiseAddSubTime_ = gameClock().realNow() + kSlowFor;
    // Plus and minus share this handle and the slow period's end, so a new press ends the repeat
    // of the one before, whichever button it came from.
    repeat_.stop();
    repeat_ = startRoutine(EM_Raise_Add());
}

void InGameControls_HD::OnBTN_Raise_Sub_Press() {
    playSound(SOUND_NUMBER::CLICK);
    const holdem::RaiseBounds now = bounds();
    // The remembered amount is handed over with the current one, so the step down can take account
    // of where plus came from.
    const int64_t lowered = holdem::raiseStepDown(now, play().Chip_Raise_, Old_Chip_Raise_);
    applyRaise(lowered, holdem::sliderAt(now, lowered));
    bRaiseSub_ = true;
    fRaiseAddSubTime_ = gameClock().realNow() + kSlowFor;
    repeat_.stop();
    repeat_ = startRoutine(EM_Raise_Sub());
}

// For a press at 0 s the repeats come at 0.5, 0.8 and 1.1 s: at 0.5 and 0.8 the first second is
// still running, so 0.3 s is chosen. At 1.1 it is over, and the next ones follow at 1.2, 1.3 and
// so on.
Routine InGameControls_HD::repeatPause() {
    co_await realSeconds(gameClock().realNow() < fRaiseAddSubTime_ ? kSlowRepeat : kFastRepeat);
}

// Held plus: a step every 0.3 s for the first second, then every 0.1 s, up to the top.
Routine InGameControls_HD::EM_Raise_Add() {
    co_await realSeconds(kFirstRepeat);
    // Limits and amount are read once, after the first wait. From then on the loop counts on its
    // own copy and writes it out at each step.
    const holdem::RaiseBounds now = bounds();
    int64_t amount = play().Chip_Raise_;
    while (bRaiseAdd_) {
        playSound(SOUND_NUMBER::CLICK);
        if (amount < now.top()) {
            amount = holdem::raiseStepUp(now, amount);
            if (amount != now.top()) Old_Chip_Raise_ = amount;
        } else {
            // Already at the top: one last click, and the flag ends the loop even if the button is
            // still held.
            amount = now.top();
            bRaiseAdd_ = false;
        }
        applyRaise(amount, holdem::sliderAt(now, amount));
        co_await repeatPause();
    }
}

Routine InGameControls_HD::EM_Raise_Sub() {
    co_await realSeconds(kFirstRepeat);
    const holdem::RaiseBounds now = bounds();
    int64_t amount = play().Chip_Raise_;
    // From the top the way down starts at the remembered amount. With a top of 1050, 1000
    // remembered, a blind of 100 and a minimum of 200, the first repeat gives 900 and not 950. A
    // remembered amount below the minimum is not used.
    if (amount == now.top() && Old_Chip_Raise_ >= now.min) amount = Old_Chip_Raise_;
    while (bRaiseSub_) {
        playSound(SOUND_NUMBER::CLICK);
        if (amount <= now.min) {
            amount = now.min;
            bRaiseSub_ = false;
        } else {
            // One big blind down, but not under the minimum: 350 with a blind of 100 and a minimum
            // of 300 gives 300. A negative blind counts as 0, so a step down cannot add chips.
            amount = std::max(amount - std::max<int64_t>(now.bb, 0), now.min);
        }
        applyRaise(amount, holdem::sliderAt(now, amount));
        co_await repeatPause();
    }
}

void InGameControls_HD::Send_Bet(HD_BETTYPE Bet_Type, int64_t Bet_Amount) {
    SendFunctions::HD_Send_Bet(Bet_Type, Bet_Amount);
    // Fold and check carry 0 and throw no chips.
    if (Bet_Amount > 0) {
        if (const auto table = openTable<InGameManager_HD>()) table->throwOwnChips(Bet_Amount);
    }
}

// The five turn buttons end here. The bar slides away before the bet is sent, and the amount comes
// from the model, not from the labels or the slider.
void InGameControls_HD::OnBTN_Action(HD_BETTYPE action) {
    playSound(SOUND_NUMBER::CLICK);
    ShowHide_Actions(false, kActionSlide);
    const PlayManager_HD& model = play();
    const int64_t stack = model.Get_MyCurChip();
    switch (action) {
        case HD_BETTYPE::CALL: return Send_Bet(action, model.Chip_Call_);
        case HD_BETTYPE::BET:
        // Cut to the stack once more at the moment of sending. The call needs no cut here, as
        // Buttons_Action has already limited it.
        case HD_BETTYPE::RAISE: return Send_Bet(action, std::min(model.Chip_Raise_, stack));
        default: return Send_Bet(action, 0);
    }
}

void InGameControls_HD::OnBTN_Fold() {
    OnBTN_Action(HD_BETTYPE::FOLD);
}
void InGameControls_HD::OnBTN_Check() {
    OnBTN_Action(HD_BETTYPE::CHECK);
}
void InGameControls_HD::OnBTN_Call() {
    OnBTN_Action(HD_BETTYPE::CALL);
}
void InGameControls_HD::OnBTN_Bet() {
    OnBTN_Action(HD_BETTYPE::BET);
}
void InGameControls_HD::OnBTN_Raise() {
    OnBTN_Action(HD_BETTYPE::RAISE);
}

// Pre-actions

void InGameControls_HD::Buttons_Reserve() {
    Buttons_ReloadText_Reserve();
    const PlayManager_HD& model = play();
    const int64_t price = HoldemReserve::PriceToCall(model);
    const int64_t stack = model.Get_MyCurChip();
    // Comes before the drawing below, because the bars and the price label are read from reserve_.
    reserve_.Refresh(price, stack);
    // A price of 0 with a stack of 500 offers the check, and a price of 200 offers the call. With
    // an empty stack the first test fails, so the call is offered even at price 0.
    const bool free = price < stack && price <= 0;
    view_.show("Reserve_Fold");
    view_.show("Reserve_Check", free);
    view_.show("Reserve_Call", !free);
    view_.show("Reserve_AnyCall", !free && offersAnyCall());
    Set_Bar_Reserve();
    Refresh_Money_Reserve();
    ShowHide_Reserve(true, kReserveSlide);
}

void InGameControls_HD::Buttons_ReloadText_Reserve() {
    view_.setText("Reserve_Fold/UILabel_Button_Reserve_", tr(STRING_NUMBER::WORD_FOLD));
    view_.setText("Reserve_Check/UILabel_Button_Reserve_", tr(STRING_NUMBER::WORD_CHECK));
    view_.setText("Reserve_Call/UILabel_Button_Reserve_", tr(STRING_NUMBER::WORD_CALL));
    view_.setText("Reserve_AnyCall/UILabel_Button_Reserve_", tr(STRING_NUMBER::WORD_CALL));
    view_.setText("Reserve_AnyCall/UILabel_Any_Reserve_", tr(STRING_NUMBER::WORD_ANY));
}

void InGameControls_HD::Refresh_Money_Reserve() {
    const int64_t price = reserve_.Chip_Call_;
    // A price of zero or less is shown as a blank.
    view_.setText("Reserve_Call/UILabel_CallMoney_Reserve_", price <= 0 ? " " : ConstFunctions::GetChipsString(price));
}

void InGameControls_HD::Set_Bar_Reserve() {
    for (int choice = 0; choice < HoldemReserve::kChoices; ++choice) {
        const ui::Layout toggle = view_.at(kReserveNames.at(choice));
        const bool on = reserve_.isChosen(static_cast<HoldemReserve::Choice>(choice));
        toggle.show("Bar_On", on);
        toggle.show("Bar_Off", !on);
    }
}

// Changes the choice and redraws; nothing is sent until Buttons_Reserve_Event.
void InGameControls_HD::OnBTN_Reserve(HoldemReserve::Choice choice) {
    playSound(SOUND_NUMBER::CLICK);
    reserve_.Toggle(choice);
    Set_Bar_Reserve();
}

// Asks whether a pre-action would go out, with the same three figures as Buttons_Reserve_Event but
// without sending or redrawing.
bool InGameControls_HD::isReserve_Send() const {
    const PlayManager_HD& model = play();
    return reserve_.isReserve_Send(HoldemReserve::PriceToCall(model), model.Get_MyCurChip(), model.Chip_Max_Raise_);
}

// Carries out the chosen pre-action. True means that a bet has been sent for the player; false
// means that nothing went out and the decision is still open.
bool InGameControls_HD::Buttons_Reserve_Event() {
    const PlayManager_HD& model = play();
    const auto sent =
        reserve_.Buttons_Reserve_Event(HoldemReserve::PriceToCall(model), model.Get_MyCurChip(), model.Chip_Max_Raise_);
    // Redrawn before the result is tested, so the bars match reserve_ even when nothing is sent.
    Set_Bar_Reserve();
    Refresh_Money_Reserve();
    if (!sent) return false;
    Send_Bet(sent->first, sent->second);
    return true;
}

// Leaves the bars as drawn; Set_Bar_Reserve must follow to show the empty choice, as in Init.
void InGameControls_HD::Clear_Reserve() {
    reserve_.Clear();
}

// Seats and the upper bar

// The place's button offers the seat that is drawn there now.
void SeatButtonInfo_HD::HD_Send_SeatOpen() {
    const auto table = openTable<InGameManager_HD>();
    if (!table) return;
    playSound(SOUND_NUMBER::CLICK);
    const PlayManager_HD& model = table->play();
    // Looks for the seat whose screen place is this button's: if seat 3 is drawn at place 0, the
    // button of place 0 asks for seat 3. If no seat is drawn there, nothing is requested.
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
        if (model.GetScreenSeatIndex(seat) == place) {
            SeatIndex_ = static_cast<SeatButtonInfo_HD::SEAT_NUMBER>(seat);
            table->RequestSeat(seat);
            return;
        }
    }
}

void InGameControls_HD::SeatButton_All_OnOff(bool bOnOff) {
    for (const Ref<Node>& button : Sprite_SeatButton_) button->setActive(bOnOff);
}

void InGameControls_HD::SeatButton_OnOff(int index, bool bOnOff) {
    if (index >= 0 && index < static_cast<int>(Sprite_SeatButton_.size()))
        Sprite_SeatButton_.at(index)->setActive(bOnOff);
}

// Gives the buttons their look and hides them all, so the ones wanted have to be switched on
// afterwards with SeatButton_OnOff.
void InGameControls_HD::SeatButton_All_Down_Empty(bool bDown) {
    for (int index = 0; index < static_cast<int>(Sprite_SeatButton_.size()); ++index) {
        SeatButton_Down_Empty(index, bDown);
        Sprite_SeatButton_.at(index)->setActive(false);
    }
}

// The take-seat look is a button with its caption; the empty look a faint ring that takes no touch.
void InGameControls_HD::SeatButton_Down_Empty(int index, bool bDown) {
    if (index < 0 || index >= static_cast<int>(Sprite_SeatButton_.size())) return;
    const ui::Layout button(*Sprite_SeatButton_.at(index));
    button.setSprite("Sprite_SeatButton_", bDown ? "holdem/seat_empty" : "holdem/seat_ring");
    button.find<ui::Button>("Sprite_SeatButton_")->setEnabled(bDown);
    button.show("Label_SeatButton_", bDown);
}

void InGameControls_HD::OnBTN_Exit() {
    const auto table = openTable<InGameManager_HD>();
    if (!table) return;
    playSound(SOUND_NUMBER::CLICK);
    seat_services::hideInGameSlot();
    const PlayManager_HD& model = table->play();
    const int own = model.MySeatIndex_;
    // A standing reservation is tested first, so a second press takes it back. A player still in
    // the hand reserves the exit instead of leaving in the middle of it; everyone else gets the
    // menu.
    if (model.Reserved_ != 0) {
        table->askReservation(0, false);
    } else if (model.isMy(own) && model.isGamePlay(own) && !model.isDie(own)) {
        table->askReservation(1, true);
    } else {
        table->ShowHideMenu(true);
    }
}

void InGameControls_HD::OnBTN_ImBack() {
    if (!play().isMy()) return;
    playSound(SOUND_NUMBER::CLICK);
    PopupManager::GetInst()->OnOffWaitCircle(true, 60);
    // Hidden as the request goes out, without waiting for the answer, so the button cannot be
    // pressed twice for one return.
    ImBack_Button_OnOff(false);
    SendFunctions::HD_Send_Req_ImBack();
}

void InGameControls_HD::OnBTN_ChipAdd() {
    const auto table = openTable<InGameManager_HD>();
    // An open buy-in dialog is left alone, because showing it again would put its slider back to
    // the top.
    if (!table || !table->play().isMy() || isWindowOpen<Panel_BuyInfo_HD>()) return;
    playSound(SOUND_NUMBER::CLICK);
    table->ShowBuyIn(kBuyInSeconds, table->play().MinBuyIn_, table->play().MaxBuyIn_);
}

void InGameControls_HD::OnBTN_SitOutOption() {
    const auto table = openTable<InGameManager_HD>();
    if (!table) return;
    const HD_UserInfo* own = table->play().MyGetUserInfo();
    // The options are for a player who has a seat and is not sitting out. An open window is not
    // shown again, as Show would set its switches and old values anew.
    if (!own || own->SeatInfo_.SeatState_ == HD_SEAT_STATE::SIT_OUT || table->Panel_SitOutOption_HD_->isOpen()) return;
    playSound(SOUND_NUMBER::CLICK);
    table->Panel_SitOutOption_HD_->Show();
}

void InGameControls_HD::OnBTN_InGameSlot() {
    playSound(SOUND_NUMBER::CLICK);
    toggleInGameSlot();
}

void InGameControls_HD::OnBTN_AvataOnOff() {
    const auto table = openTable<InGameManager_HD>();
    if (!table) return;
    playSound(SOUND_NUMBER::CLICK);
    // The cross marks the off state, so it appears when AvataOnOff() returns false.
    view_.show("Sprite_x_", !table->AvataOnOff());
}

void InGameControls_HD::OnBTN_MissionHelpOnOff() {
    // Passes itself on as the callback, so a call from the help goes through the same toggle as
    // the button.
    toggleMissionHelp(view_, STRING_NUMBER::POKER_MISSION_EXPLAIN_OVER, [this] { OnBTN_MissionHelpOnOff(); });
}

}  // namespace zelk
