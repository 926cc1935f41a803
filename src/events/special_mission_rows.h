#pragma once

// What the player sees of the special missions: a row each in the goals window, and a banner at the tables for one
// completed.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace zelk {

namespace ui {
class Label;
class Sprite;
class ScrollView;
}  // namespace ui

// One mission, as it was when the row was filled, and its claim button.
class SpecialMissionItemData : public Component {
public:
    void SetData(int64_t MissionSeq);
    // A mission that is no longer kept leaves the row as it was.
    void RefreshData();
    void OnBTN_GetPrize();

    int64_t MissionSeq_ = 0;

private:
    void awake() override;

    Ref<ui::Label> Label_Goal_, Label_Goal_Detail_, Label_Reward_, Label_Reward_Count_, Label_Count_;
    Ref<ui::Sprite> Sprite_Reward_, Sprite_Finish_Mark_, Sprite_Rate_, Sprite_Button_;
};

// The goals window's tab of special missions: the grid of rows.
class Panel_SpecialMission : public Component {
public:
    void Show();
    void Hide() { node().setActive(false); }
    void Rebuild_SpecialMission_List();
    // The row of a paid mission goes; with no mission left, every row does.
    void Remove_SpecialMission_List(int64_t Seq);

    std::vector<Ref<SpecialMissionItemData>> rows() const;

private:
    void awake() override;
    void reposition();

    Ref<ui::ScrollView> UIScrollView_;
    Ref<Node> Grid_SpecialMission_List_;
    Ref<ui::Label> Label_Empty_;
};

// The banner of a mission completed. It plays once and destroys its node.
class SpecialMissionEffect : public Component {
public:
    void Show(const std::string& message);
    void Hide() { node().destroy(); }
};

// The banners waiting on the popup service: one a second, the first at once.
class SpecialMissionBanners : public Component {
public:
    std::deque<std::string> waiting_;

private:
    void update() override;

    double nextAt_ = 0;
};

}  // namespace zelk
