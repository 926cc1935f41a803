/*
 * Lists a table's missions under a heading, with a button that folds the list. Refresh takes a
 * mission packet, shows the box and updates one row a mission type, making a row the first time
 * its type appears and keeping it in MissionList_ for later packets. ReloadText instead hides the
 * box and names the table's minimum bet in the heading.
 */
#include "events/panel_mission.h"

#include "events/model/collection_mission_rules.h"
#include "foundation/const_functions.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"

namespace zelk {
namespace {

// The title of mission type t is the text numbered 236 + t.
constexpr int kTitleBefore = 236;

}  // namespace

void MissionItemList::awake() {
    const ui::Layout view(node());
    Label_Title_ = view.find<ui::Label>("Label_Title_");
    Label_State_ = view.find<ui::Label>("Label_State_");
    Label_RewardCount_ = view.find<ui::Label>("Label_RewardCount_");
}

void MissionItemList::SetInfo(MISSION_TYPE mtype, MISSION_STATE /*state*/, int32_t curcount, int32_t destcount,
                              int64_t rewardcount) {
    // With the base of 236, a mission type of value 3 takes text 239, so the order of the types
    // and of the texts must stay in step.
    Label_Title_->setText(tr(static_cast<STRING_NUMBER>(kTitleBefore + toInt(mtype))));
    Label_State_->setText(ui::format("{0}/{1}", curcount, destcount));
    Label_RewardCount_->setText(ui::format("X {0}", static_cast<int32_t>(rewardcount)));
}

void Panel_Mission::awake() {
    // Kept as a member because Refresh makes new rows from this layout's prefab long after awake.
    view_ = ui::Layout::load(node(), "events/panel_mission");
    const ui::Layout& view = view_;
    Label_Mission_ = view.find<ui::Label>("Label_Mission_");
    Grid_List_ = view.find("Grid_List_");
    Object_Box_ = view.find("Object_Box_");
    CheckBox_ = view.find("CheckBox_");
    view.onClick("BTN_Show_Hide", this, &Panel_Mission::OnBTN_Show_Hide);
}

// Either part is skipped when the list has no scroll view above it or no grid on it.
void Panel_Mission::layOut() {
    if (const auto list = Grid_List_->getInParents<ui::ScrollView>()) list->resetPosition();
    if (const auto grid = Grid_List_->get<ui::Grid>()) grid->reposition();
}

void Panel_Mission::ReloadText() {
    Label_Mission_->setText(tr(STRING_NUMBER::MISSION_APPLY_TABLE,
                               ConstFunctions::GetChipsShortStringForMark(firstMinimumBet(CheckLevel_))));
    Label_Mission_->node().setActive(true);
    Object_Box_->setActive(false);
}

void Panel_Mission::Refresh(const SC_CUR_MISSION_DATA& missionpacket) {
    Label_Mission_->setText(tr(STRING_NUMBER::WORD_MISSION));
    Object_Box_->setActive(true);
    for (const MISSION_DATA& mission : missionpacket.Data_) {
        // An entry of type NONE carries no mission and must not get a row.
        if (mission.MissionType_ == MISSION_TYPE::NONE) continue;
        // Looking up a new type puts an empty entry in the map, and the reference lets the new row
        // be stored straight into it. Two entries of the same type share a row, and the later
        // one's figures stay.
        Ref<MissionItemList>& row = MissionList_[mission.MissionType_];
        if (!row) {
            const ui::Layout made = view_.instantiate("Prefab_MissionItem_", *Grid_List_);
            row = made.root().add<MissionItemList>();
        }
        row->SetInfo(mission.MissionType_, mission.MissionState_, mission.Mission_Cur_, mission.Mission_Dest_,
                     mission.RewardCount_);
    }
    layOut();
}

void Panel_Mission::OnBTN_Show_Hide() {
    const bool shown = Grid_List_->activeSelf();
    Grid_List_->setActive(!shown);
    CheckBox_->setActive(!shown);
    // Laid out when the list is unfolded; folding it needs no layout.
    if (!shown) layOut();
}

}  // namespace zelk
