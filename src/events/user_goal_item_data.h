#pragma once

#include "engine/core/node.h"

namespace zelk {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// One user goal, with its prize and how far it has come. No window of the game lists the goals yet.
class UserGoalItemData : public Component {
public:
    void SetData(int GoalType);
    // A goal that is not kept leaves the row as it was.
    void RefreshData();
    void OnBTN_GetPrize();

    int GoalType_ = 0;

private:
    void awake() override;

    Ref<ui::Label> Label_Goal_, Label_Goal_Detail_, Label_Duedate_, Label_Reward_, Label_Reward_Count_, Label_Get_,
        Label_Count_;
    Ref<ui::Sprite> Sprite_Reward_, Sprite_Finish_Mark_, Sprite_Rate_, Sprite_Button_;
};

}  // namespace zelk
