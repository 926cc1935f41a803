#pragma once

#include <cstdint>

#include "engine/core/node.h"
#include "events/model/collection_mission_rules.h"

namespace zelk {

namespace ui {
class Label;
class Layout;
class Sprite;
class Button;
}  // namespace ui

struct CollectionMissionDataTime;

// One collection mission, one suit of a table level: the ranks collected, the reward, the time left, and the buttons
// that start, extend, cancel and collect it. The table's rows and the lobby's share it.
class CollectionMissionRow : public Component {
public:
    void SetDataLevel(uint8_t Level);
    // Draws the kept mission of the row's type again.
    void RefreshData();
    void RefreshData(const COLLECTION_MISSION_DATA& mission);
    // Every frame: the countdown.
    void LeftTime();

    void OnBTN_Fee();
    void OnBTN_Reward();
    void OnBTN_Cancel();

    uint8_t MissionType_ = 0;
    uint8_t Shape_ = 0;  // CARD_SHAPE, fixed for the row
    uint8_t Level_ = 0;
    uint8_t StartGameType_ = kNoMissionTable;
    bool bGameTypeOK_ = false;

protected:
    explicit CollectionMissionRow(MissionRowKind kind) : kind_(kind) {}

private:
    void awake() override;
    void update() override { LeftTime(); }
    // The kept mission that the row shows, looked up by its type; none before one was found.
    CollectionMissionDataTime* keptMission() const;
    void drawRewards(REWARD_TYPE kind);
    void drawFee(REWARD_TYPE kind, int64_t value, std::string_view caption);
    void drawTableButtons(const COLLECTION_MISSION_DATA& mission, bool open);
    void drawLobbyButtons(const COLLECTION_MISSION_DATA& mission);
    void showButton(const Ref<Node>& button, bool shown, bool enabled);

    const MissionRowKind kind_;
    bool found_ = false;
    Ref<ui::Label> Const_Label_Reward_Type1_, Const_Label_Reward_Type2_, Const_Label_Time_, Const_Label_Cancel_;
    Ref<ui::Label> Label_Reward_Value1_, Label_Reward_Value2_, Label_TimeValue_, Label_FeeType_, Label_FeeValue_,
        Label_ArrayStatus_;
    Ref<ui::Sprite> Sprite_Reward_Type1_, Sprite_Reward_Type2_, Sprite_Shape_, Sprite_FeeType_;
    Ref<Node> Active_, TR_Root, Check_, Button_Fee_, Button_Reward_, Button_Cancel_;
};

// A row of the table's collection panel.
class CollectionMissionItemData final : public CollectionMissionRow {
public:
    CollectionMissionItemData() : CollectionMissionRow(MissionRowKind::Table) {}
};

// A row of the lobby's collection tab.
class CollectionMissionItemData_Lobby final : public CollectionMissionRow {
public:
    CollectionMissionItemData_Lobby() : CollectionMissionRow(MissionRowKind::Lobby) {}
};

}  // namespace zelk
