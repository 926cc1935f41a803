/*
 * Draws the special missions as rows in a grid and as banners that play one after another. A row
 * holds only its mission's sequence and looks the mission up in SpecialMissionManager whenever it
 * is filled or clicked, so the manager must be up to date before the panel or a row is refreshed.
 * Banners take another path: texts wait in a queue, and update gives each a node of its own, which
 * destroys itself after its fade.
 */
#include "events/special_mission_rows.h"

#include <optional>

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "events/panel_quests.h"
#include "events/special_mission_manager.h"
#include "events/user_goal_manager.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

constexpr Vec2 kIconSize{65, 65};
constexpr Vec2 kLargeIconSize{90, 90};
// Shorter than a banner's life of 2.4 + 0.4 = 2.8 seconds, so banners overlap: with three waiting,
// the third starts at second 2, while the first is still up.
constexpr double kBannersApart = 1;
constexpr float kBannerSeconds = 2.4f;
constexpr float kFadeSeconds = 0.4f;

// Large for gems and for a kind that has no icon of its own, told by its icon being the same as
// that of NONE.
bool largeIcon(REWARD_TYPE kind) {
    return kind == REWARD_TYPE::GEM || rewardIcon(kind) == rewardIcon(REWARD_TYPE::NONE);
}

// The row's look by the mission's state; a state without one leaves the row as it was. The claim button is a
// quest's, and its caption reads as a quest's does.
struct StatusLook {
    QuestState state;
    Color iconColour;
    const char* ribbon;
};

// Translates a mission's state into the quest state whose caption and colour it borrows: SUCCEED
// becomes Waiting, as its reward is still to be claimed, and RECEIVED becomes Rewarded. Only a
// running mission has a see-through icon, with alpha 80 of 255.
std::optional<StatusLook> lookOf(SPECIAL_MISSION_STATUS status) {
    switch (status) {
        case SPECIAL_MISSION_STATUS::RUNNING:
            return StatusLook{QuestState::Running, Color::bytes(255, 255, 255, 80), "events/Icon_Ribbon_White"};
        case SPECIAL_MISSION_STATUS::SUCCEED:
            return StatusLook{QuestState::Waiting, Color::white(), "events/Icon_Ribbon"};
        case SPECIAL_MISSION_STATUS::RECEIVED:
            return StatusLook{QuestState::Rewarded, Color::white(), "events/Icon_Ribbon"};
        default: return std::nullopt;
    }
}

}  // namespace

// Binds the widgets by their names in the layout. Rebuild_SpecialMission_List calls SetData right
// after adding the row, and RefreshData uses these references unchecked, so a renamed widget must
// be renamed here too.
void SpecialMissionItemData::awake() {
    const ui::Layout row = ui::Layout::load(node(), "events/user_goal_item");
    Label_Goal_ = row.find<ui::Label>("Label_Goal_");
    Label_Goal_Detail_ = row.find<ui::Label>("Label_Goal_Detail_");
    Label_Reward_ = row.find<ui::Label>("Label_Reward_");
    Label_Reward_Count_ = row.find<ui::Label>("Label_Reward_Count_");
    Label_Count_ = row.find<ui::Label>("Label_Count_");
    Sprite_Reward_ = row.find<ui::Sprite>("Sprite_Reward_");
    Sprite_Finish_Mark_ = row.find<ui::Sprite>("Sprite_Finish_Mark_");
    Sprite_Rate_ = row.find<ui::Sprite>("Sprite_Rate_");
    Sprite_Button_ = row.find<ui::Sprite>("Sprite_Button_");
    row.onClick("Sprite_Button_", this, &SpecialMissionItemData::OnBTN_GetPrize);
}

void SpecialMissionItemData::SetData(int64_t MissionSeq) {
    MissionSeq_ = MissionSeq;
    RefreshData();
}

void SpecialMissionItemData::RefreshData() {
    const SPECIAL_MISSION_DATA* mission = SpecialMissionManager::Instance().Get_SpecialMission(MissionSeq_);
    if (!mission) return;
    Label_Goal_->setText(tr(STRING_NUMBER::WORD_SPECIAL_MISSION));
    Label_Goal_Detail_->setText(specialMissionText(mission->Type_));
    Label_Reward_Count_->setText(ConstFunctions::GetStringWith3Dot(mission->RewardCount_));
    const auto kind = static_cast<REWARD_TYPE>(mission->RewardType_);
    Sprite_Reward_->setSprite(rewardIcon(kind));
    Sprite_Reward_->setSize(largeIcon(kind) ? kLargeIconSize : kIconSize);
    // Without a look, the caption, colours, ribbon and button stay, but the texts above and the
    // count and bar below are still renewed. A received mission gets the button sprite of a
    // running one, since there is nothing left to claim.
    if (const auto look = lookOf(mission->Status_)) {
        Label_Reward_->setText(tr(questStateText(look->state)));
        Label_Reward_->setColor(questStateColor(look->state));
        Sprite_Reward_->setColor(look->iconColour);
        Sprite_Finish_Mark_->setSprite(look->ribbon);
        // A reward waiting lights its button as a quest's does.
        Sprite_Button_->setSprite(questButtonSprite(
            mission->Status_ == SPECIAL_MISSION_STATUS::SUCCEED ? QuestState::Waiting : QuestState::Running));
    }
    Label_Count_->setText(ui::format("{0} / {1}", mission->NowCount_, mission->GoalCount_));
    // A goal of 0 shows an empty bar.
    Sprite_Rate_->setFillAmount(static_cast<float>(progressOf(mission->NowCount_, mission->GoalCount_)));
}

void SpecialMissionItemData::OnBTN_GetPrize() {
    // Looked up at the click, not remembered from the last fill, so a mission that has since been
    // removed or is not in SUCCEED sends nothing. The row itself is not changed here; that waits
    // for the server's answer.
    const SPECIAL_MISSION_DATA* mission = SpecialMissionManager::Instance().Get_SpecialMission(MissionSeq_);
    if (mission && mission->Status_ == SPECIAL_MISSION_STATUS::SUCCEED)
        SendFunctions::ETC_Send_SpecialMissionReward(mission->Seq_);
}

void Panel_SpecialMission::awake() {
    const ui::Layout view = ui::Layout::load(node(), "events/panel_special_mission");
    UIScrollView_ = view.find<ui::ScrollView>("UIScrollView_");
    Grid_SpecialMission_List_ = view.find("Grid_SpecialMission_List_");
    Label_Empty_ = view.find<ui::Label>("Label_Empty_");
}

void Panel_SpecialMission::Show() {
    node().setActive(true);
    Rebuild_SpecialMission_List();
}

// Gathered from the grid's children at each call, so there is no second list to keep in step. The
// result is a copy, which lets a caller destroy a row while looping over it.
std::vector<Ref<SpecialMissionItemData>> Panel_SpecialMission::rows() const {
    std::vector<Ref<SpecialMissionItemData>> found;
    for (const auto& child : Grid_SpecialMission_List_->children()) {
        if (const auto row = child->get<SpecialMissionItemData>()) found.push_back(row);
    }
    return found;
}

void Panel_SpecialMission::reposition() {
    UIScrollView_->resetPosition();
    Grid_SpecialMission_List_->get<ui::Grid>()->reposition();
    // The label shows only when no row is left, so reposition has to run after rows are added or
    // destroyed, not before.
    Label_Empty_->node().setActive(rows().empty());
}

void Panel_SpecialMission::Rebuild_SpecialMission_List() {
    Grid_SpecialMission_List_->destroyChildren();
    // The map is sorted by its key, so rows are created in ascending sequence.
    for (const auto& [seq, mission] : SpecialMissionManager::Instance().missions()) {
        Node& row = Grid_SpecialMission_List_->createChild(ui::format("SpecialMissionItemData_{0}", seq));
        row.add<SpecialMissionItemData>().SetData(seq);
    }
    reposition();
}

void Panel_SpecialMission::Remove_SpecialMission_List(int64_t Seq) {
    // Asks the manager, not the grid, so the paid mission must already be out of the map when this
    // runs. Then paying the last mission also clears rows that were left over from earlier.
    if (SpecialMissionManager::Instance().missions().empty()) {
        Grid_SpecialMission_List_->destroyChildren();
        return reposition();
    }
    for (const Ref<SpecialMissionItemData>& row : rows()) {
        // A sequence has at most one row, so the search ends at the first match. With no match the
        // grid is not touched.
        if (row->MissionSeq_ != Seq) continue;
        row->node().destroy();
        return reposition();
    }
}

void SpecialMissionEffect::Show(const std::string& message) {
    node().setActive(true);
    // Only wraps the node. SpecialMissionBanners::update must have loaded the layout into it
    // before Show is called, or the names below would not be found.
    const ui::Layout view(node());
    Node& root = view.node("TweenRoot_");
    for (const auto& tween : root.allInChildren<engine::Tween>()) tween->restart();
    view.find<ui::Label>("Label_Title_")->setText(tr(STRING_NUMBER::FINISHED_SPECIAL_MISSION));
    view.find<ui::Label>("Label_value_")->setText(message);
    playSound(SOUND_NUMBER::GET_GEM1);
    // The fade starts after 2.4 seconds and takes 0.4; only then does Hide destroy the node, and
    // this component with it.
    engine::tweenAlpha(root, 0, kFadeSeconds).delayed(kBannerSeconds).then(*this, [this] { Hide(); });
}

void SpecialMissionBanners::update() {
    // At most one banner starts per update. Three texts queued at second 10 start at about 10, 11
    // and 12, and a text that arrives after a longer pause starts at once.
    if (waiting_.empty() || engine::gameClock().now() < nextAt_) return;
    // Must be a copy: pop_front destroys the element that a reference would point to.
    const std::string next = waiting_.front();
    waiting_.pop_front();
    nextAt_ = engine::gameClock().now() + kBannersApart;
    Node& banner = popupLayer(PopupLayer::Effects).createChild("SpecialMissionEffect");
    ui::Layout::load(banner, "events/special_mission_effect");
    banner.add<SpecialMissionEffect>().Show(next);
}

}  // namespace zelk
