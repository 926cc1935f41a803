/*
 * Drives the side menu of the war map, whose info, move and history pages share one space and are
 * switched by showPage. Reserved moves are rows in MoveList_, matched by Seq_: adding a known one
 * updates its row, and removal destroys the node together with the list entry. History text is
 * built from SC_CW_RST_HISTORY_, which has to be filled before RebuildHistory does anything. The
 * side panels slide by tween, with RightShow_ and LeftShow_ holding the state they are heading
 * for.
 */
#include "territory/view/panel_city_war_menu.h"

#include "engine/anim/tween.h"
#include "family/protocol/city_war_requests.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/strings/string_manager.h"
#include "territory/model/war_history.h"
#include "territory/view/war_view_support.h"
#include "ui/grid.h"
#include "ui/scroll_view.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

using namespace war_view;

const std::string& areaName(uint8_t area) {
    return StringManager::Instance().GetStringCWData(area);
}

}  // namespace

// A reserved move.

void CW_ReservedMoveData::awake() {
    // The row sits on a node the menu has already cloned, so the layout wraps that node instead of
    // loading one by name.
    view_ = ui::Layout(node());
    view_.onClick("BTN_Delete", this, &CW_ReservedMoveData::OnBTN_Delete);
}

// Stores the move in the row, where Seq_ later serves both the cancel request and the menu's
// lookup. An outgoing move names its destination with a minus before the count, an incoming one
// names its source with a plus.
void CW_ReservedMoveData::RefreshInfo(bool IsGo, const CITYWAR_MOVE_DATA& move) {
    Seq_ = move.Seq_;
    FromAreaIndex_ = move.FromAreaIndex_;
    ToAreaIndex_ = move.ToAreaIndex_;
    SoldierCount_ = move.SoldierCount_;
    if (IsGo) {
        view_.setText("LB_Content_", ui::format("{0} : {1}-{2:N0}", areaName(ToAreaIndex_), "[FF1010]", SoldierCount_));
        view_.setSprite("SP_InOut", "icon_member_out");
    } else {
        view_.setText("LB_Content_",
                      ui::format("{0} : {1}+{2:N0}", areaName(FromAreaIndex_), "[00FFFF]", SoldierCount_));
        view_.setSprite("SP_InOut", "icon_member_in");
    }
}

void CW_ReservedMoveData::OnBTN_Delete() {
    // At once: the map removes the row when the reply comes.
    SendFunctions::FM_Send_CW_MoveSoldierCancel(Seq_);
}

// The menu.

void Panel_CityWarMenu::awake() {
    view_ = ui::Layout::load(node(), "territory/panel_city_war_menu");
    UIScrollView_Info_ = view_.find<ui::ScrollView>("UIScrollView_Info_");
    UIGrid_Info_ = view_.node("UIGrid_Info_");
    Right_Menu_ = view_.node("Right_Menu_");
    OBJ_Button_Active_Right_Menu_ = view_.node("OBJ_Button_Active_Right_Menu_");
    Info_Root_ = view_.node("Info_Root_");
    Move_Root_ = view_.node("Move_Root_");
    History_Root_ = view_.node("History_Root_");
    view_.onClick("SP_Right_Menu_Show_But_", this, &Panel_CityWarMenu::onBTN_ShowHide);
    view_.onClick("OBJ_Button_Active_Right_Menu_", this, &Panel_CityWarMenu::onBTN_ShowHide);
}

// Compares node addresses, so exactly the page passed in ends up active and the other two are
// switched off.
void Panel_CityWarMenu::showPage(Node& page) {
    for (Node* each : {Info_Root_.get(), Move_Root_.get(), History_Root_.get()}) each->setActive(each == &page);
}

// Rewards other than chips and soldiers add no line, and an area without data shows the heading
// alone.
bool Panel_CityWarMenu::Show_Info(uint8_t AreaIndex) {
    if (!Info_Root_->activeSelf()) showPage(*Info_Root_);
    std::string info = "<" + text("REWARDINFO") + ">\n";
    if (const CITYWAR_AREA_DATA* area = family().Get_CW_AreaData(AreaIndex)) {
        for (const CITYWAR_AREA_REWARD_DATA& reward : area->Rewards_) {
            if (reward.RewardType_ == REWARD_TYPE::CHIP) {
                info += text("CHIP") + " : " + ConstFunctions::GetChipsString(reward.RewardValue_) + "\n";
            } else if (reward.RewardType_ == REWARD_TYPE::CW_SOLDIER) {
                info += text("SOLDIER") + " : " + ConstFunctions::GetChipsString(reward.RewardValue_) + "\n";
            }
        }
    }
    view_.setText("LB_Info_", info + "\n");
    return false;
}

// Clears the stored result and its text first, so the page opens empty instead of showing the
// previous history until RebuildHistory runs.
bool Panel_CityWarMenu::Show_History() {
    DeleteAllHistory();
    showPage(*History_Root_);
    return true;
}

void Panel_CityWarMenu::Show_Move_Reserve(uint8_t /*AreaIndex*/) {
    if (!Move_Root_->activeSelf()) showPage(*Move_Root_);
    ResetPosition_Move();
}

void Panel_CityWarMenu::RebuildHistory() {
    // Without a stored result the label keeps its present text.
    if (!SC_CW_RST_HISTORY_) return;
    const WarNames names{.family = family().ownFamily().FamliyName_, .unionName = war().UnionInfo_[0].UnionName_};
    view_.setText("LB_History_", warHistoryText(*SC_CW_RST_HISTORY_, names));
}

void Panel_CityWarMenu::DeleteAllHistory() {
    SC_CW_RST_HISTORY_.reset();
    view_.setText("LB_History_", "");
}

// Returns the index of the row, or -1 when none matches. Empty references are skipped, so callers
// may use the row found without checking it.
int Panel_CityWarMenu::FindSameSeq_Move(int32_t seq) const {
    for (int i = 0; i < std::ssize(MoveList_); ++i) {
        if (MoveList_[i] && MoveList_[i]->Seq_ == seq) return i;
    }
    return -1;
}

// The caller's move is changed when its Seq_ is already listed: a row of 300 and a new move of 200
// leave both at 500. Passing Reset as false lets a caller add several rows and lay them out once
// at the end.
void Panel_CityWarMenu::Add_Move(bool IsGo, CITYWAR_MOVE_DATA& move, bool Reset) {
    const int found = FindSameSeq_Move(move.Seq_);
    Ref<CW_ReservedMoveData> row;
    if (found < 0) {
        Node& copy = view_.instantiate("CloneMoveListItem_", *UIGrid_Info_).root();
        row = copy.add<CW_ReservedMoveData>();
        MoveList_.push_back(row);
    } else {
        // The same move again shows the sum of both.
        row = MoveList_[found];
        // Has to come before RefreshInfo, which overwrites the row's old count.
        move.SoldierCount_ += row->SoldierCount_;
    }
    row->RefreshInfo(IsGo, move);
    if (Reset) ResetPosition_Move();
}

void Panel_CityWarMenu::FindAndDelete_Move(const CITYWAR_MOVE_DATA& move) {
    const int found = FindSameSeq_Move(move.Seq_);
    if (found < 0) return;
    // The node goes first, because erasing the entry drops the reference used to reach it.
    MoveList_[found]->node().destroy();
    MoveList_.erase(MoveList_.begin() + found);
    ResetPosition_Move();
}

void Panel_CityWarMenu::DeleteAllMove() {
    for (const Ref<CW_ReservedMoveData>& row : MoveList_) {
        if (row) row->node().destroy();
    }
    MoveList_.clear();
    ResetPosition_Move();
}

// Every change to the rows needs this to close gaps and return the list to its start; a missing
// grid component is tolerated.
void Panel_CityWarMenu::ResetPosition_Move() {
    UIScrollView_Info_->resetPosition();
    if (const Ref<ui::Grid> grid = UIGrid_Info_->get<ui::Grid>()) grid->reposition();
}

// Both the arrow and the separate show button come here, and RightShow_ picks the direction.
// Sliding in hides the show button at once, while sliding out brings it back only after the tween.
void Panel_CityWarMenu::onBTN_ShowHide() {
    click();
    if (RightShow_) {
        const float seconds = tweenPosition(*Right_Menu_, kRightHidden, kSlideSeconds, Ease::InOut).duration;
        view_.setSprite("SP_Right_Menu_Show_But_", "add_hidden2");
        // Set before the routine starts, since the routine tests it after its wait.
        RightShow_ = false;
        startRoutine(DelayShowButton(OBJ_Button_Active_Right_Menu_, seconds));
    } else {
        tweenPosition(*Right_Menu_, kRightShown, kSlideSeconds, Ease::InOut);
        view_.setSprite("SP_Right_Menu_Show_But_", "add_hidden1");
        RightShow_ = true;
        OBJ_Button_Active_Right_Menu_->setActive(false);
    }
}

// Takes its parameters by value because the coroutine goes on after the caller has returned. The
// extra 0.2 seconds let the slide finish first.
Routine Panel_CityWarMenu::DelayShowButton(Ref<Node> button, float delay) {
    co_await seconds(delay + 0.2);
    // A slide back in meanwhile keeps the button hidden.
    if (!RightShow_ && button) button->setActive(true);
}

void Panel_CityWarMenu::onBTN_ShowHide_Left() {
    click();
    if (!Left_Menu_) return;
    // Both targets are computed from leftShown_ and not from the current position, so repeated or
    // interrupted slides don't drift.
    tweenPosition(*Left_Menu_, LeftShow_ ? leftShown_ + kLeftSlide : leftShown_, kSlideSeconds, Ease::InOut);
    LeftShow_ = !LeftShow_;
}

}  // namespace zelk
