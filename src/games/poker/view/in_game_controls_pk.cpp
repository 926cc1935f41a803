/*
 * Runs the player's betting buttons, the reserve toggles for betting ahead of the turn, the
 * mission help and the all-in effect. Buttons_Action turns the prices of a turn into a row of
 * buttons, lays them out and slides them in; a press slides the row out and passes the action to
 * the send function given to bind. Buttons_Reserve does the same for the toggles, whose state
 * lives in the shared BetReserve, and Set_Bar_Reserve has to follow each change of that state to
 * keep the ticks true. bind comes first, then Init.
 */
#include "games/poker/view/in_game_controls_pk.h"

#include <algorithm>
#include <vector>

#include "engine/core/routine.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/client_type.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/common/view/card_missions.h"
#include "games/poker/protocol/poker_requests.h"
#include "ui/label.h"

namespace zelk {
namespace {

using five_seat::Action;
using five_seat::priceOf;

constexpr float kSlide = 0.7f;
constexpr int kColumns = 3;
constexpr Vec2 kCell{220, 96};
constexpr float kDieGap = 70;
constexpr double kDieGapAfter = 0.5;
// How far a reserve's caption stands above the middle of its well when a price is shown below it.
constexpr float kCaptionOverPrice = 12;
constexpr float kAllInSeconds = 1.7f;

// The layout's names, which set each button's place in the row: it is ordered by name, descending.
constexpr std::array kNames{"6_Button_Half",  "5_Button_DDadang", "3_Button_Call",
                            "4_Button_BBing", "2_Button_Check",   "1_Button_Die"};
// The words stand in the same order as kNames, and a Slot indexes both as well as Buttons_. A new
// button needs the same place in each.
constexpr std::array kWords{STRING_NUMBER::WORD_HALF,  STRING_NUMBER::WORD_DOUBLE, STRING_NUMBER::WORD_CALL,
                            STRING_NUMBER::WORD_BBING, STRING_NUMBER::WORD_CHECK,  STRING_NUMBER::WORD_DIE};

}  // namespace

void InGameControls_PK::bind(const ui::Layout& view, BetReserve& reserve, std::function<void(Action)> send) {
    send_ = std::move(send);
    view_ = view;
    // Only the address is kept, so the reserve must outlive these controls.
    reserve_ = &reserve;
    for (int slot = 0; slot < kSlots; ++slot) Buttons_.at(slot) = view_.node(kNames.at(slot));
    view_.onClick(kNames.at(HALF), this, &InGameControls_PK::OnBTN_Half);
    view_.onClick(kNames.at(DDADANG), this, &InGameControls_PK::OnBTN_DDadang);
    view_.onClick(kNames.at(CALL), this, &InGameControls_PK::OnBTN_Call);
    view_.onClick(kNames.at(BBING), this, &InGameControls_PK::OnBTN_BBing);
    view_.onClick(kNames.at(CHECK), this, &InGameControls_PK::OnBTN_Check);
    view_.onClick(kNames.at(DIE), this, &InGameControls_PK::OnBTN_Die);
    view_.onClick("Reserve_Fold", this, [this] { OnBTN_Reserve(&BetReserve::ToggleFold); });
    view_.onClick("Reserve_Call", this, [this] { OnBTN_Reserve(&BetReserve::ToggleCall); });
    view_.onClick("Reserve_AnyCall", this, [this] { OnBTN_Reserve(&BetReserve::ToggleAnyCall); });
    // A tap on the open help closes it too.
    view_.onClick("BTN_MissionHelp_", this, &InGameControls_PK::OnBTN_MissionHelpOnOff);
    view_.onClick("Root_MissionHelp_", this, &InGameControls_PK::OnBTN_MissionHelpOnOff);
    view_.hide("Root_MissionHelp_");
    Action_ = SlidingBar(view_.node("Action_"), SlidingBar::kBelowScreen);
    Reserve_ = SlidingBar(view_.node("Reserve_"), SlidingBar::kBelowScreen);
}

bool InGameControls_PK::offersAnyCall() {
    const CLIENT_TYPE edition = ConstValues::CLIENT_TYPE_;
    // False for the three editions named here and true for any other.
    return edition != CLIENT_TYPE::KOREAN && edition != CLIENT_TYPE::Pastrel && edition != CLIENT_TYPE::Vorrik;
}

void InGameControls_PK::Init() {
    view_.hide("All_In_Effect_");
    // A move time of 0 gets past the test for an unchanged state, so both bars are put away
    // whatever the flags say.
    ShowHide_Actions(false, 0);
    ShowHide_Reserve(false, 0);
    Buttons_ReloadText();
    reserve_->Clear();
    Set_Bar_Reserve();
}

void InGameControls_PK::Buttons_ReloadText() {
    // Sets the normal words again, which also removes an all-in caption left by an earlier turn.
    for (int slot = 0; slot < kSlots; ++slot) {
        ui::Layout(*Buttons_.at(slot)).setText("Text", tr(kWords.at(slot)));
    }
}

void InGameControls_PK::showSlot(Slot slot, bool shown, int64_t price) {
    Node& button = *Buttons_.at(slot);
    button.setActive(shown);
    const ui::Layout face(button);
    // The price is written only on a shown button that has a Money label, so the same call serves
    // buttons without one.
    if (shown && face.has("Money")) face.setText("Money", ConstFunctions::GetChipsString(price));
}

void InGameControls_PK::Buttons_Action(const Prices& Bet_Amount, bool bMy, int64_t chips) {
    Bet_Amount_ = Bet_Amount;
    // All buttons start hidden, since the branches below do not touch each slot. The words are
    // reset before the all-in captions are set, or those would be lost.
    for (const Ref<Node>& button : Buttons_) button->setActive(false);
    Buttons_ReloadText();
    const int64_t call = priceOf(Bet_Amount, Action::CALL);
    const int64_t bbing = priceOf(Bet_Amount, Action::BBING);
    const int64_t ddadang = priceOf(Bet_Amount, Action::DDADANG);
    const int64_t half = priceOf(Bet_Amount, Action::HALF);
    bool raises = true;
    // A negative price means that the action is not offered, and a price that takes all the chips
    // becomes an all-in. The cheapest such action wins: with 300 chips and a call of 500 only the
    // call is left to bet with. With 150 chips, a call of 100 and a double of 200, the double
    // turns into the all-in and half stays hidden.
    if (call >= 0 && chips >= 1 && call >= chips) {
        Call_To_AllIn_Text();
        showSlot(CALL, true, call);
        // Keeps the call out of the range test below, which would hide it again when it costs more
        // than the player has.
        raises = false;
    } else if (ddadang >= 0 && chips >= 1 && ddadang >= chips) {
        Double_To_AllIn_Text();
        showSlot(DDADANG, true, ddadang);
    } else {
        if (half >= 0 && chips >= 1 && half >= chips) {
            Half_To_AllIn_Text();
            showSlot(HALF, true, half);
        } else {
            // Equal raises do not get two buttons: half must be above bbing here, and double must
            // be below half.
            showSlot(HALF, half >= 0 && half <= chips && half > bbing, half);
        }
        showSlot(DDADANG, ddadang >= 0 && ddadang <= chips && ddadang < half, ddadang);
    }
    if (raises) {
        showSlot(CALL, call >= 0 && call <= chips, call);
        showSlot(BBING, bbing >= 0 && bbing <= chips, bbing);
    }
    // A free call comes before bbing, a priced one after it.
    if (Buttons_.at(CALL)->activeSelf()) {
        // The new names change only the sorting in layOutRow, which goes from the highest name
        // down. Look the buttons up through Buttons_ afterwards, because the names in kNames may
        // no longer match.
        Buttons_.at(CALL)->setName(call != 0 ? "3_Button_Call" : "4_Button_Call");
        Buttons_.at(BBING)->setName(call != 0 ? "4_Button_BBing" : "3_Button_BBing");
        if (call == 0) ui::Layout(*Buttons_.at(CALL)).setText("Money", "");
    }
    showSlot(CHECK, priceOf(Bet_Amount, Action::CHECK) >= 0, 0);
    // On the player's own turn the fold is offered even without a price for it.
    showSlot(DIE, priceOf(Bet_Amount, Action::DIE) >= 0 || bMy, 0);

    // The places are set before the slide and the fold's step, since that step is relative to the
    // place given here.
    layOutRow();
    ShowHide_Actions(true, kSlide);
    startRoutine(EM_DieButton_Gap());
}

// Once the row has settled the fold stands a little apart from the rest.
Routine InGameControls_PK::EM_DieButton_Gap() {
    co_await seconds(kDieGapAfter);
    const Ref<Node>& die = Buttons_.at(DIE);
    // The fold moves 70 to the left, from x -180 to -250.
    if (die) die->setPosition(die->position() - Vec3(kDieGap, 0, 0));
}

void InGameControls_PK::toAllInText(int slot) {
    ui::Layout(*Buttons_.at(slot)).setText("Text", tr(STRING_NUMBER::WORD_ALLIN));
}

// Three to a row, the first row above, in the order of the buttons' names; the fold takes a row of its own under the
// others, so that its step aside after the slide lands on free felt and never on the button beside it.
void InGameControls_PK::layOutRow() {
    std::vector<Ref<Node>> shown;
    for (const Ref<Node>& button : Buttons_) {
        if (button->activeSelf()) shown.push_back(button);
    }
    std::ranges::sort(shown, [](const Ref<Node>& a, const Ref<Node>& b) { return a->name() > b->name(); });
    const Ref<Node>& die = Buttons_.at(DIE);
    // The fold is left out of the count of bets and gets its own row. Four bets and a fold make (4
    // + 2) / 3 = 2 rows of bets plus one, so 3 rows.
    const int bets = static_cast<int>(shown.size()) - (die->activeSelf() ? 1 : 0);
    const int rows = (bets + kColumns - 1) / kColumns + (die->activeSelf() ? 1 : 0);
    int index = 0;
    for (const Ref<Node>& button : shown) {
        const bool fold = button == die;
        const int row = fold ? rows - 1 : index / kColumns;
        const int column = fold ? 0 : index % kColumns;
        if (!fold) ++index;
        // Rows are counted from the top while y grows upwards. With 3 rows they lie at 104, 8 and
        // -88, so the lowest row keeps its height however many stand above it. The columns lie at
        // x -180, 40 and 260.
        const float y = static_cast<float>(rows - 1 - row) * kCell.y - 88;
        button->setPosition(Vec3((static_cast<float>(column) - 1) * kCell.x + 40, y, 0));
    }
}

void InGameControls_PK::ShowHide_Actions(bool bShow, float fMoveTime) {
    // A timed slide to the state the row already has is ignored, and then the reserve is not
    // cleared either.
    if (fMoveTime > 0 && bButtons_Action_Show_ == bShow) return;
    bButtons_Action_Show_ = bShow;
    Action_.slide(bShow, fMoveTime);
    if (bShow) {
        // Once the real buttons come up, a choice made ahead of the turn no longer holds.
        reserve_->Clear();
        Set_Bar_Reserve();
    }
}

void InGameControls_PK::ShowHide_Reserve(bool bShow, float fMoveTime) {
    if (fMoveTime > 0 && bButtons_Reserve_Show_ == bShow) return;
    bButtons_Reserve_Show_ = bShow;
    Reserve_.slide(bShow, fMoveTime);
    if (!bShow) {
        // Hiding the toggles also drops what was reserved, so nothing carries over to the next
        // time they are shown.
        reserve_->Clear();
        Set_Bar_Reserve();
    }
}

void InGameControls_PK::Buttons_Reserve(bool bPlayer_Bet, int64_t priceToCall, bool anyCallOffered) {
    // A bet by a player only refreshes toggles that are already on screen and never brings them
    // up.
    if (bPlayer_Bet && !bButtons_Reserve_Show_) return;
    view_.show("Reserve_AnyCall", anyCallOffered);
    // The reserve takes the new price before the bars are drawn, because drawing reads both the
    // ticks and the price from it.
    reserve_->Refresh(priceToCall);
    Set_Bar_Reserve();
    if (!bButtons_Reserve_Show_) ShowHide_Reserve(true, kSlide);
}

void InGameControls_PK::Set_Bar_Reserve() {
    const auto bar = [&](std::string_view name, bool on) {
        const ui::Layout toggle = view_.at(name);
        toggle.show("Bar_On", on);
        toggle.show("Bar_Off", !on);
    };
    bar("Reserve_Fold", reserve_->bFold_Reserve_);
    bar("Reserve_Call", reserve_->bCall_Reserve_);
    bar("Reserve_AnyCall", reserve_->bAnyCall_Reserve_);
    const int64_t price = reserve_->Chip_Call_;
    const ui::Layout call = view_.at("Reserve_Call");
    call.setText("Price", price > 0 ? ConstFunctions::GetChipsString(price) : " ");
    // Without a price below it, the caption stands level with its tick, as the fold's does.
    Node& caption = call.node("Caption");
    caption.setPosition({caption.position().x, price > 0 ? kCaptionOverPrice : 0, 0});
}

// A row on its way out takes no second press, which would bet out of turn.
void InGameControls_PK::OnBTN_Action(Action action) {
    if (!bButtons_Action_Show_) return;
    // The row is marked as hidden before the action is sent, so a press that arrives during the
    // send is already refused.
    ShowHide_Actions(false, kSlide);
    send_(action);
}

void InGameControls_PK::OnBTN_Reserve(void (BetReserve::*toggle)()) {
    playSound(SOUND_NUMBER::CLICK);
    (reserve_->*toggle)();
    Set_Bar_Reserve();
}

void InGameControls_PK::MissionData(std::span<const five_seat::Mission<HandClass>> missions) {
    showCardMissions(view_, missions);
}

void InGameControls_PK::OnBTN_MissionHelpOnOff() {
    // The method passes itself on as the callback, so closing the help by that way runs through
    // the same toggle.
    toggleMissionHelp(view_, missionHelpTitle_, [this] { OnBTN_MissionHelpOnOff(); });
}

void InGameControls_PK::Reserved_Out_Icon(uint8_t Reserved) {
    // Values other than 0 and 1 are ignored and leave the label and the icon as they are.
    if (Reserved > 1) return;
    view_.show("UILabel_Reserved", Reserved == 1);
    ui::Layout(view_.node("BTN_Exit")).setText("Icon", Reserved == 1 ? "logout" : "menu");
}

// A second all-in before the first has gone keeps the effect for its whole time.
void InGameControls_PK::AllInEffect_Show() {
    Node& effect = view_.node("All_In_Effect_");
    effect.setActive(true);
    allInHide_.stop();
    // The node is passed as a parameter and not captured: parameters are kept in the routine's
    // frame, while captures would vanish with the temporary lambda before the wait is over.
    allInHide_ = startRoutine([](Ref<Node> shown) -> Routine {
        co_await seconds(kAllInSeconds);
        if (shown) shown->setActive(false);
    }(effect));
}

}  // namespace zelk
