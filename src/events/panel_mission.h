#pragma once

#include <cstdint>
#include <map>

#include "engine/core/node.h"
#include "events/protocol/streak_mission_records.h"
#include "ui/layout.h"

namespace zelk {

namespace ui {
class Label;
}  // namespace ui

// A row of the win-streak list: the mission, its progress and its prize.
class MissionItemList : public Component {
public:
    void SetInfo(MISSION_TYPE mtype, MISSION_STATE state, int32_t curcount, int32_t destcount, int64_t rewardcount);

private:
    void awake() override;

    Ref<ui::Label> Label_Title_, Label_State_, Label_RewardCount_;
};

// The win-streak missions of a table as a list, one row a mission. Nothing opens it yet.
class Panel_Mission : public Component {
public:
    void Refresh(const SC_CUR_MISSION_DATA& missionpacket);
    void ReloadText();
    void OnBTN_Show_Hide();

    uint8_t CheckLevel_ = 2;
    std::map<MISSION_TYPE, Ref<MissionItemList>> MissionList_;

private:
    void awake() override;
    void onDestroy() override { MissionList_.clear(); }
    void layOut();

    ui::Layout view_;
    Ref<ui::Label> Label_Mission_;
    Ref<Node> Grid_List_, Object_Box_, CheckBox_;
};

}  // namespace zelk
