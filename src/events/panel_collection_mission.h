#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "events/protocol/collection_mission_records.h"
#include "events/protocol/streak_mission_records.h"

namespace zelk {

namespace ui {
class Label;
class Layout;
class Sprite;
}  // namespace ui

class CollectionMissionItemData;
struct CollectionMissionDataTime;

// The win-streak block of a table's collection panel.
class MissionInfo : public Component {
public:
    // Fills the block from a record's ten missions and returns the present streak.
    int Refresh(const std::array<MISSION_DATA, DEFINE_VAL::TABLE_MISSION_COUNT>& missions);
    void SetRewardInfo(int index, const MISSION_DATA& mission);

    static constexpr int kRewardSlots = 4;

private:
    void awake() override;

    Ref<ui::Label> Const_Label_ContinuousWins_, Const_Label_Explanation_, Label_ArrayStatus_;
    std::vector<Ref<ui::Label>> Const_Label_Reward_Type_, Label_Reward_Value_;
    std::vector<Ref<ui::Sprite>> Sprite_Reward_Type_;
};

// The table's mission button: while the panel is closed it shows the running mission's time and ranks, the streak,
// and each rank as it is collected.
class Button_Collection : public Component {
public:
    void Check_GameType();
    bool isGameTypeOK() const { return bGameTypeOK_; }
    void Copy_ArrayStatus();
    void Check_ArrayStatus();
    void Show_LabelEffect(std::string_view message) { label_effect_list_.emplace_back(message); }
    // The running or failed mission of the table's level, or none.
    void setMission(const CollectionMissionDataTime* mission);
    bool hasMission() const { return missionType_ != 0; }
    void showStreak(int streak);
    void showRunning(const COLLECTION_MISSION_DATA& mission);
    void hideInfo();

private:
    void awake() override;
    void onEnable() override;
    void update() override;
    CollectionMissionDataTime* mission() const;
    void countDown();
    void playEffects();

    Ref<Node> Info_;
    Ref<ui::Label> Label_TimeValue_, Label_ContinuousWins_Count_, Label_ArrayStatus_, Const_Label_Button_Collection_;
    uint8_t missionType_ = 0;
    bool bGameTypeOK_ = false;
    std::array<uint8_t, DEFINE_VAL::COLLECTION_MISSION_RANK_COUNT> ArrayStatus_{};
    std::deque<std::string> label_effect_list_;
    float fLabelEffectTime_ = 0;
};

// The collection missions of a Baccarat or Blackjack table: the four suits of its level, the other table's mission
// that blocks them, and the win streaks.
class Panel_CollectionMission : public Component {
public:
    void SetData_Collection(int Level, int64_t MinBet);
    void Refresh_Collection();
    void Refresh_ContinuousWins(const SC_CUR_MISSION_DATA& missionpacket);

    void OnBTN_Show();
    void OnBTN_Close();
    void OnBTN_MissionCancel();

    bool isOpen() const;

    uint8_t Level_ = 0;
    uint8_t CheckLevel_ = 2;  // the least level with collection missions

private:
    void awake() override;
    // Each row's mission, shown on the button while it runs; the button keeps the one that holds the table.
    void followRows(bool first);
    void showOtherMission();

    Ref<Node> Root_, Root_MissionInfo_, Label_OtherMission_Box_;
    Ref<ui::Label> Label_OtherMission_, Label_OtherMissionCancel_, Const_Label_CollectionMission_;
    std::vector<Ref<ui::Label>> Const_Label_Explanation_;
    std::vector<Ref<CollectionMissionItemData>> CollectionMissionItemData_;
    Ref<Button_Collection> Button_Collection_;
    Ref<MissionInfo> MissionInfo_;
};

}  // namespace zelk
