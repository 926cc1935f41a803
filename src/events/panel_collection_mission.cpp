/*
 * Runs the mission panel at a table: the streak missions, the four collection rows and the button
 * that shows the collection in progress. SetData_Collection comes first for a table: it sets the
 * level and takes the current ranks as the starting point, and Refresh_Collection then compares
 * later states with them to announce ranks gained. Mission records stay in
 * CollectionMissionManager; the button remembers a mission type and looks the record up when
 * needed. Streaks take a separate path: Refresh_ContinuousWins fills MissionInfo and hands its
 * result to the button.
 */
#include "events/panel_collection_mission.h"

#include "engine/core/clock.h"
#include "events/collection_mission_effects.h"
#include "events/collection_mission_manager.h"
#include "events/collection_mission_rows.h"
#include "events/model/collection_mission_rules.h"
#include "foundation/const_functions.h"
#include "foundation/enums/card_shape.h"
#include "foundation/enums/reward_type.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

constexpr int kLongestStreak = DEFINE_VAL::TABLE_MISSION_LONGEST_STREAK;
constexpr float kEffectsApart = 2;
constexpr Vec3 kRankEffectAt{-152, 0, 0};
// Top to bottom, in the order in which the suits open.
constexpr std::array kRowShapes{CARD_SHAPE::CLOVER, CARD_SHAPE::HEART, CARD_SHAPE::DIAMOND, CARD_SHAPE::SPADE};

// For a goal of 5 with 2 wins it writes 1 to 5 with dots between, 1 and 2 bright and 3 to 5 grey.
// A dot takes the colour of its number, and the last number has none.
std::string streakLine(const MISSION_DATA& mission) {
    std::string line;
    for (int i = 1; i <= mission.Mission_Dest_; ++i) {
        const bool won = i <= mission.Mission_Cur_;
        const bool last = i == mission.Mission_Dest_;
        line += ui::format(won ? (last ? "[00ffea]{0}" : "[00ffea]{0}.") : (last ? "[454545]{0}" : "[454545]{0}."), i);
    }
    return line;
}

}  // namespace

void MissionInfo::awake() {
    const ui::Layout view(node());
    Const_Label_ContinuousWins_ = view.find<ui::Label>("Const_Label_ContinuousWins_");
    Const_Label_Explanation_ = view.find<ui::Label>("Const_Label_Explanation_");
    Label_ArrayStatus_ = view.find<ui::Label>("Label_ArrayStatus_");
    Const_Label_Reward_Type_ = view.findAll<ui::Label>("Const_Label_Reward_Type_");
    Label_Reward_Value_ = view.findAll<ui::Label>("Label_Reward_Value_");
    for (const Ref<ui::Label>& value : Label_Reward_Value_) value->setMarkup(true);
    Sprite_Reward_Type_ = view.findAll<ui::Sprite>("Sprite_Reward_Type_");
}

// Returns the current streak of the mission shown, or 0 without one, for the button's counter.
// Missions beyond the reward slots get no slot but still count.
int MissionInfo::Refresh(const std::array<MISSION_DATA, DEFINE_VAL::TABLE_MISSION_COUNT>& missions) {
    Const_Label_ContinuousWins_->setText(tr(STRING_NUMBER::CON_M_TITLE, " "));
    Const_Label_Explanation_->setText(tr(STRING_NUMBER::CON_M_EXPLAIN));
    int taken = 0;
    for (const MISSION_DATA& mission : missions) {
        if (mission.MissionType_ == MISSION_TYPE::NONE) continue;
        if (taken < kRewardSlots) SetRewardInfo(taken, mission);
        ++taken;
    }
    if (taken == 0) {
        std::string line;
        for (int i = 1; i <= kLongestStreak; ++i)
            line += ui::format(i < kLongestStreak ? "[454545]{0}." : "[454545]{0}", i);
        Label_ArrayStatus_->setText(line);
        return 0;
    }
    // This needs the missions in use to stand at the front of the array: with two of them, entry 1
    // is shown.
    const MISSION_DATA& shown = missions[taken - 1];
    Label_ArrayStatus_->setText(streakLine(shown));
    return shown.Mission_Cur_;
}

// One index serves three lists, so the layout must hold a caption, an icon and an amount for each
// slot. A reward that is neither chips nor gems shows its amount without an icon.
void MissionInfo::SetRewardInfo(int index, const MISSION_DATA& mission) {
    if (index < 0 || index >= static_cast<int>(Label_Reward_Value_.size())) return;
    if (Node* slot = Label_Reward_Value_[index]->node().parent()) slot->setActive(true);
    Const_Label_Reward_Type_[index]->setText(tr(STRING_NUMBER::WORD_REWARD));
    const bool chips = mission.RewardType_ == REWARD_TYPE::CHIP;
    const bool gems = mission.RewardType_ == REWARD_TYPE::GEM;
    Sprite_Reward_Type_[index]->node().setActive(chips || gems);
    if (chips || gems) Sprite_Reward_Type_[index]->setSprite(chips ? "rewards/Icon_Money" : "rewards/Icon_Dia");
    Label_Reward_Value_[index]->setText(
        ui::format("[ef39ff]{0}", ConstFunctions::GetStringWith3Dot(mission.RewardCount_)));
}

void Button_Collection::awake() {
    const ui::Layout view(node());
    Info_ = view.find("Info_");
    Label_TimeValue_ = view.find<ui::Label>("Label_TimeValue_");
    Label_ContinuousWins_Count_ = view.find<ui::Label>("Label_ContinuousWins_Count_");
    Label_ArrayStatus_ = view.find<ui::Label>("Label_ArrayStatus_");
    Const_Label_Button_Collection_ = view.find<ui::Label>("Const_Label_Button_Collection_");
}

// Clears the remembered ranks, so the button must be switched on before Copy_ArrayStatus fills
// them, as SetData_Collection does.
void Button_Collection::onEnable() {
    Const_Label_Button_Collection_->setText(tr(STRING_NUMBER::WORD_MISSION));
    ArrayStatus_.fill(0);
}

// Looked up afresh on each call, so the button holds no pointer to a record between frames. Type 0
// means no mission; callers must expect null.
CollectionMissionDataTime* Button_Collection::mission() const {
    return missionType_ != 0 ? CollectionMissionManager::Instance().Get_CollectionMission(missionType_) : nullptr;
}

void Button_Collection::setMission(const CollectionMissionDataTime* kept) {
    missionType_ = kept ? kept->Mission_.MissionType_ : 0;
}

void Button_Collection::hideInfo() {
    Info_->setActive(false);
}

void Button_Collection::showStreak(int streak) {
    Label_ContinuousWins_Count_->setText(ui::format("{0}", streak));
}

void Button_Collection::showRunning(const COLLECTION_MISSION_DATA& running) {
    if (running.Status_ != COLLECTION_MISSION_STATUS::RUNNING) return;
    Info_->setActive(true);
    Label_ArrayStatus_->setText(buttonRankLine(running));
}

// True needs a mission that was started in the game played here. The test against kNoMissionTable
// keeps a place without missions from ever matching. While the result is false, countDown leaves
// the time label alone.
void Button_Collection::Check_GameType() {
    const CollectionMissionDataTime* kept = mission();
    const uint8_t here = collectionGameHere();
    bGameTypeOK_ = kept && here < kNoMissionTable && here == kept->Mission_.StartGameType_;
    if (!bGameTypeOK_) Info_->setActive(false);
}

// Takes the ranks as they stand without effects, so that those collected before sitting down are
// not announced.
void Button_Collection::Copy_ArrayStatus() {
    const CollectionMissionDataTime* kept = mission();
    if (kept) {
        ArrayStatus_ = kept->Mission_.ArrayStatus_;
    } else {
        ArrayStatus_.fill(0);
    }
}

// Announces each rank whose value is non-zero and differs from the remembered one: 0 to 1 for the
// 7 gives one effect. The ranks are then remembered, so the next call does not repeat it.
void Button_Collection::Check_ArrayStatus() {
    const CollectionMissionDataTime* kept = mission();
    if (!kept) return ArrayStatus_.fill(0);
    for (size_t rank = 0; rank < ArrayStatus_.size(); ++rank) {
        const uint8_t now = kept->Mission_.ArrayStatus_[rank];
        if (now != 0 && now != ArrayStatus_[rank]) Show_LabelEffect(kRankNames[rank]);
    }
    ArrayStatus_ = kept->Mission_.ArrayStatus_;
}

void Button_Collection::update() {
    countDown();
    playEffects();
}

void Button_Collection::countDown() {
    if (!bGameTypeOK_) return;
    CollectionMissionDataTime* kept = mission();
    if (kept && kept->Mission_.Status_ == COLLECTION_MISSION_STATUS::RUNNING) {
        // A time that has run out falls through to the dashes, which also keeps negative values
        // from countdownOf.
        if (const double left = kept->secondsLeft(); left >= 0) {
            const MissionCountdown countdown = countdownOf(left, MissionRowKind::Table);
            kept->Mission_.LeftTime_ = countdown.leftTime;
            Label_TimeValue_->setText(countdown.text);
            return;
        }
    }
    Label_TimeValue_->setText(noCountdown(MissionRowKind::Table));
}

// With the timer at 0 the first effect plays on the next frame that takes any time, and sets the
// timer to 2 seconds for the one after. When the queue runs empty the timer returns to 0, so a
// later effect does not wait.
void Button_Collection::playEffects() {
    if (label_effect_list_.empty()) return;
    fLabelEffectTime_ -= engine::gameClock().delta();
    if (fLabelEffectTime_ >= 0) return;
    fLabelEffectTime_ = kEffectsApart;
    Node& effect = node().createChild("Label_CollectionMissionEffect");
    ui::Layout::load(effect, "events/label_collection_mission_effect");
    effect.setPosition(kRankEffectAt);
    effect.add<CollectionMission_LabelEffect>().setNumber(label_effect_list_.front());
    label_effect_list_.pop_front();
    if (label_effect_list_.empty()) fLabelEffectTime_ = 0;
}

void Panel_CollectionMission::awake() {
    const ui::Layout view = ui::Layout::load(node(), "events/panel_collection_mission");
    Root_ = view.find("Root_");
    Root_MissionInfo_ = view.find("Root_MissionInfo_");
    Label_OtherMission_Box_ = view.find("OtherMission_");
    Label_OtherMission_ = view.find<ui::Label>("Label_OtherMission_");
    Label_OtherMissionCancel_ = view.find<ui::Label>("Label_OtherMissionCancel_");
    Label_OtherMissionCancel_->setMarkup(true);
    Const_Label_CollectionMission_ = view.find<ui::Label>("Const_Label_CollectionMission_");
    Const_Label_Explanation_ = view.findAll<ui::Label>("Const_Label_Explanation_");
    for (size_t i = 0; i < kRowShapes.size(); ++i) {
        const ui::Layout row = view.instantiate("Row", view.node("Rows"));
        row.root().setName("Row_" + std::to_string(i));
        auto& data = row.root().add<CollectionMissionItemData>();
        data.Shape_ = toInt(kRowShapes[i]);
        CollectionMissionItemData_.emplace_back(data);
    }
    Button_Collection_ = view.node("Button_Collection").add<Button_Collection>();
    MissionInfo_ = view.node("MissionInfo_").add<MissionInfo>();
    view.onClick("Button_Collection", this, &Panel_CollectionMission::OnBTN_Show);
    view.onClick("BTN_Close", this, &Panel_CollectionMission::OnBTN_Close);
    view.onClick("BTN_MissionCancel", this, &Panel_CollectionMission::OnBTN_MissionCancel);
    // Gives the labels a text before the first mission packet arrives.
    MissionInfo_->Refresh({});
    // Only the tables that have missions set it up, and show it.
    Button_Collection_->node().setActive(false);
}

bool Panel_CollectionMission::isOpen() const {
    return Root_->activeSelf();
}

// With `first` set, the rows load the level and the ranks are copied silently; otherwise the rows
// refresh and new ranks are announced.
void Panel_CollectionMission::followRows(bool first) {
    for (const Ref<CollectionMissionItemData>& row : CollectionMissionItemData_) {
        if (first) {
            row->SetDataLevel(Level_);
        } else {
            row->RefreshData();
        }
        const CollectionMissionDataTime* kept =
            CollectionMissionManager::Instance().Get_CollectionMission(row->MissionType_);
        // The lookup goes by mission type alone, so level and suit are checked here.
        if (!kept || kept->Mission_.Level_ != Level_ || kept->Mission_.Shape_ != row->Shape_) continue;
        Button_Collection_->showRunning(kept->Mission_);
        if (!holdsTheTable(kept->Mission_.Status_)) continue;
        // If several rows qualify, the button keeps the last in row order.
        Button_Collection_->setMission(kept);
        if (first) {
            Button_Collection_->Copy_ArrayStatus();
        } else {
            Button_Collection_->Check_ArrayStatus();
        }
    }
}

// Runs after followRows, since Check_GameType judges the mission set there. The notice takes the
// place of the mission info when a mission is running that is not the button's or was not started
// in this game.
void Panel_CollectionMission::showOtherMission() {
    Button_Collection_->Check_GameType();
    const bool elsewhere = !Button_Collection_->isGameTypeOK() && CollectionMissionManager::Instance().isRunning();
    Root_MissionInfo_->setActive(!elsewhere);
    Label_OtherMission_Box_->setActive(elsewhere);
}

void Panel_CollectionMission::SetData_Collection(int Level, int64_t MinBet) {
    Level_ = static_cast<uint8_t>(Level);
    Button_Collection_->node().setActive(true);
    Root_->setActive(false);
    PopupManager::GetInst()->EnableCollider_CollectionMission(false);
    Button_Collection_->hideInfo();
    // followRows sets a mission but does not clear one, so the previous table's is dropped here.
    Button_Collection_->setMission(nullptr);
    // Below CheckLevel_ the rows are left alone, while the button stays visible so that a tap can
    // explain which tables have missions.
    if (Level_ >= CheckLevel_) {
        Const_Label_CollectionMission_->setText(
            tr(STRING_NUMBER::CM_TITLE, ConstFunctions::GetChipsShortStringForMark(MinBet)));
        Const_Label_Explanation_[0]->setText(tr(STRING_NUMBER::CM_EXPLAIN_INGAME_1));
        Const_Label_Explanation_[1]->setText(tr(STRING_NUMBER::CM_EXPLAIN_INGAME_2));
        followRows(true);
    }
    showOtherMission();
}

void Panel_CollectionMission::Refresh_Collection() {
    if (Level_ >= CheckLevel_) followRows(false);
    showOtherMission();
}

void Panel_CollectionMission::Refresh_ContinuousWins(const SC_CUR_MISSION_DATA& missionpacket) {
    Button_Collection_->showStreak(MissionInfo_->Refresh(missionpacket.Data_));
}

void Panel_CollectionMission::OnBTN_Show() {
    if (Level_ < CheckLevel_) {
        // Names the minimum bet of the lowest level with missions; the amount is 0 while the room
        // list lacks that level.
        return tell(tr(STRING_NUMBER::MISSION_APPLY_TABLE,
                       ConstFunctions::GetChipsShortStringForMark(firstMinimumBet(CheckLevel_))));
    }
    Root_->setActive(true);
    PopupManager::GetInst()->EnableCollider_CollectionMission(true);
    // OnBTN_Close undoes the three steps from showing the root to this entry, and the entry itself
    // calls it, so both ways of closing take the same path.
    HideGameObjectManager::Instance().Add_HideGameObject(Root_, [this] { OnBTN_Close(); });
    Label_OtherMission_->setText(tr(STRING_NUMBER::CM_CANT_START));
    Label_OtherMissionCancel_->setText(
        ui::format("{0}{1}", tr(STRING_NUMBER::WORD_MISSION), " " + tr(STRING_NUMBER::WORD_CANCEL)));
}

void Panel_CollectionMission::OnBTN_Close() {
    Root_->setActive(false);
    PopupManager::GetInst()->EnableCollider_CollectionMission(false);
    HideGameObjectManager::Instance().Delete_HideGameObject(Root_);
}

void Panel_CollectionMission::OnBTN_MissionCancel() {
    CollectionMissionManager& missions = CollectionMissionManager::Instance();
    // Cancelling is not done here: the menu gets the running mission's type and takes over.
    if (missions.isRunning()) extendMenu().Show_Cancel(missions.Get_Running_MissionType());
}

}  // namespace zelk
