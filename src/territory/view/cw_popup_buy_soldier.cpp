/*
 * Turns the player's choice of a soldier count into one purchase request. The buttons and the
 * typed input all change the same purchase_ record; the count it accepts is written back to the
 * input, and refresh() redraws the labels from purchase_, CurSoldier_ and CountIndex_. Nothing is
 * reserved while the player chooses: only the count goes out when Buy is pressed.
 */
#include "territory/view/cw_popup_buy_soldier.h"

#include "family/protocol/city_war_requests.h"
#include "foundation/const_functions.h"
#include "territory/view/war_view_support.h"
#include "ui/input.h"

namespace zelk {
namespace {

using namespace war_view;

}  // namespace

CW_Popup_BuySoldier::CW_Popup_BuySoldier() : Window("territory/cw_popup_buy_soldier", WindowStyle{.dims = false}) {}

void CW_Popup_BuySoldier::bind(const ui::Layout& view) {
    Input_BuySoldier = view.find<ui::Input>("Input_BuySoldier");
    Input_BuySoldier->changed.connect(this, &CW_Popup_BuySoldier::OnChanged_Input);
    view.onClick("BTN_Buy", this, &CW_Popup_BuySoldier::OnBTN_Buy);
    view.onClick("BTN_Close_Popup", this, &CW_Popup_BuySoldier::OnBTN_Close);
    view.onClick("BTN_Plus", this, &CW_Popup_BuySoldier::OnBTN_Plus);
    view.onClick("BTN_Minus", this, &CW_Popup_BuySoldier::OnBTN_Minus);
    view.onClick("BTN_SetCount", this, &CW_Popup_BuySoldier::OnBTN_SetCount);
}

// Replaces the whole purchase, so a count from an earlier opening can't be bought at the new gold
// and price.
void CW_Popup_BuySoldier::Show(int64_t CurCityGold, int32_t CurSoldier, int32_t SoldierPrice) {
    purchase_ = {.cityGold = CurCityGold, .price = SoldierPrice, .count = 0};
    CurSoldier_ = CurSoldier;
    Input_BuySoldier->setText("0");
    open();
}

void CW_Popup_BuySoldier::Hide() {
    purchase_ = {};
    // The input is set only in bind(), so it is tested before use.
    if (Input_BuySoldier) Input_BuySoldier->setText("0");
    refresh();
    Window::Hide();
}

void CW_Popup_BuySoldier::refresh() {
    const ui::Layout& v = view();
    v.setText("LB_UI_Title", text("BUY_SOLDIER2"));
    v.setText("LB_UI_CurCityGold", text("CUR_CITYGOLD"));
    v.setText("LB_UI_CurSoldier", text("CUR_SOLDIER"));
    v.setText("LB_UI_SoldierPrice", text("SOLDIER_PRICE"));
    v.setText("LB_UI_NeedCityGold", text("NEED_CITYGOLD"));
    v.setText("LB_UI_SoldierToBuy", text("SOLDIER_TO_BUY"));
    v.setText("LB_BT_Buy", text("BUY_SOLDIER"));
    v.setText("LB_BT_Cancel", text("BTN_CANCEL"));
    v.setText("LB_CurCityGold_", ConstFunctions::GetStringWith3Dot(purchase_.cityGold));
    v.setText("LB_CurSoldierCount_", ConstFunctions::GetStringWith3Dot(CurSoldier_));
    v.setText("LB_SoldierPrice_", ConstFunctions::GetStringWith3Dot(purchase_.price));
    v.setText("LB_BuySoldierCount_", ConstFunctions::GetStringWith3Dot(purchase_.count));
    v.setText("LB_NeedCityGold_", "[F0C560]" + ConstFunctions::GetStringWith3Dot(purchase_.needGold()));
    v.setText("LB_UpDownAmount_", "×" + std::to_string(kSoldierCountSteps[CountIndex_]));
}

void CW_Popup_BuySoldier::OnBTN_SetCount() {
    click();
    // Only the step changes here; the count waits for the next plus or minus.
    CountIndex_ = nextSoldierCountStep(CountIndex_);
    refresh();
}

void CW_Popup_BuySoldier::OnBTN_Plus() {
    // Asked before plus(), which changes the count the answer depends on.
    if (purchase_.canGrow()) click();
    purchase_.plus(kSoldierCountSteps[CountIndex_]);
    Input_BuySoldier->setText(std::to_string(purchase_.count));
    refresh();
}

void CW_Popup_BuySoldier::OnBTN_Minus() {
    // Tested before the change, so the press that takes the count from 1 to 0 still clicks.
    if (purchase_.count > 0) click();
    purchase_.minus(kSoldierCountSteps[CountIndex_]);
    Input_BuySoldier->setText(std::to_string(purchase_.count));
    refresh();
}

void CW_Popup_BuySoldier::OnChanged_Input() {
    // type() settles the count from the text, and the input then shows that count, not the
    // characters typed.
    purchase_.type(Input_BuySoldier->text());
    Input_BuySoldier->setText(std::to_string(purchase_.count));
    refresh();
}

void CW_Popup_BuySoldier::OnBTN_Buy() {
    click();
    // An empty purchase gets its own message first, before the turn's end is looked at.
    if (purchase_.count < 1) {
        messageBox(text("INPUT_NUM_TO_HIRE"));
        return;
    }
    if (refusedNearTurnEnd()) return;
    // Open until the reply, which the map screen takes.
    SendFunctions::FM_Send_CW_BuySoldier(purchase_.count);
}

void CW_Popup_BuySoldier::OnBTN_Close() {
    click();
    Hide();
}

}  // namespace zelk
