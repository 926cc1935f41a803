/*
 * Fills one row of the goal list from the goal that UserGoalManager keeps for GoalType_. SetData
 * picks the goal and RefreshData redraws it, reading the manager anew each time, so the row holds
 * no copy that could grow stale. A tap on the button sends a request for the prize and changes
 * nothing here; Receive_UserGoalPrize marks the goal GIVEN once the server confirms.
 */
#include "events/user_goal_item_data.h"

#include "events/panel_quests.h"
#include "events/user_goal_manager.h"
#include "foundation/enums/reward_type.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

constexpr Vec2 kPrizeIconSize{65, 65};
constexpr Vec2 kLargePrizeIconSize{90, 90};

// Gems, and the kinds that share their icon with NONE, get the 90 by 90 size; the others get 65 by
// 65.
bool largeGoalIcon(REWARD_TYPE kind) {
    return kind == REWARD_TYPE::GEM || rewardIcon(kind) == rewardIcon(REWARD_TYPE::NONE);
}

}  // namespace

void UserGoalItemData::awake() {
    const ui::Layout row = ui::Layout::load(node(), "events/user_goal_item");
    Label_Goal_ = row.find<ui::Label>("Label_Goal_");
    Label_Goal_Detail_ = row.find<ui::Label>("Label_Goal_Detail_");
    Label_Duedate_ = row.find<ui::Label>("Label_Duedate_");
    Label_Reward_ = row.find<ui::Label>("Label_Reward_");
    Label_Reward_Count_ = row.find<ui::Label>("Label_Reward_Count_");
    Label_Get_ = row.find<ui::Label>("Label_Get_");
    Label_Count_ = row.find<ui::Label>("Label_Count_");
    Sprite_Reward_ = row.find<ui::Sprite>("Sprite_Reward_");
    Sprite_Finish_Mark_ = row.find<ui::Sprite>("Sprite_Finish_Mark_");
    Sprite_Rate_ = row.find<ui::Sprite>("Sprite_Rate_");
    Sprite_Button_ = row.find<ui::Sprite>("Sprite_Button_");
    row.onClick("Sprite_Button_", this, &UserGoalItemData::OnBTN_GetPrize);
}

// The labels are used without a check, so awake must have bound them before a kept goal is drawn.
void UserGoalItemData::SetData(int GoalType) {
    GoalType_ = GoalType;
    RefreshData();
}

void UserGoalItemData::RefreshData() {
    const GOAL_DATA* goal = UserGoalManager::Instance().Get_Goal(GoalType_);
    if (!goal) return;
    Label_Goal_->setText(tr(STRING_NUMBER::WORD_GOAL));
    const int type = toInt(goal->GoalType_);
    // A type outside this range leaves the detail text as it was. The string numbers must stay
    // consecutive, since the text is found by offset: type 3 reads GOAL_BC_1 + 2, and BJ_GAMECOUNT
    // reads GOAL_BJ_1 itself.
    if (type >= toInt(GOAL_TYPE::BC_GAMECOUNT) && type <= toInt(GOAL_TYPE::BJ_PAIR_WIN)) {
        // The goals' texts follow their types: four of Baccarat, then three of Blackjack.
        Label_Goal_Detail_->setText(type <= toInt(GOAL_TYPE::BC_PAIR_WIN)
                                        ? tr(STRING_NUMBER::GOAL_BC_1 + (type - 1))
                                        : tr(STRING_NUMBER::GOAL_BJ_1 + (type - toInt(GOAL_TYPE::BJ_GAMECOUNT))));
    }
    Label_Reward_Count_->setText(std::to_string(goal->RewardCount_));
    Sprite_Reward_->setSprite(rewardIcon(goal->RewardType_));
    Sprite_Reward_->setSize(largeGoalIcon(goal->RewardType_) ? kLargePrizeIconSize : kPrizeIconSize);
    switch (goal->Goal_State_) {
        case GOAL_STATE::GIVEN:
        case GOAL_STATE::GET: {
            const bool given = goal->Goal_State_ == GOAL_STATE::GIVEN;
            Label_Reward_->setText(tr(given ? STRING_NUMBER::FINISH_REWARD : STRING_NUMBER::GET_REWARD));
            Label_Reward_->setColor(given ? Color::bytes(81, 81, 81) : Color::bytes(69, 69, 69));
            Sprite_Reward_->setColor(Color::bytes(255, 255, 255, 255));
            Sprite_Finish_Mark_->setSprite("events/Icon_Ribbon");
            break;
        }
        case GOAL_STATE::START:
            Label_Reward_->setText(tr(STRING_NUMBER::NOT_FINISH));
            Label_Reward_->setColor(Color::bytes(81, 81, 81));
            // An unfinished goal shows its prize faded, at alpha 80 of 255; the other states set
            // full alpha again, as a row can be reused for another goal.
            Sprite_Reward_->setColor(Color::bytes(255, 255, 255, 80));
            Sprite_Finish_Mark_->setSprite("events/Icon_Ribbon_White");
            break;
        default: break;
    }
    // The text shows the raw count while the bar is clamped: 12 of 10 reads "12 / 10" beside a
    // full bar.
    Label_Count_->setText(ui::format("{0} / {1}", goal->CurCount_, goal->Goal_Dest_));
    Sprite_Rate_->setFillAmount(static_cast<float>(progressOf(goal->CurCount_, goal->Goal_Dest_)));
}

void UserGoalItemData::OnBTN_GetPrize() {
    const GOAL_DATA* goal = UserGoalManager::Instance().Get_Goal(GoalType_);
    // The state is read at the tap, not at the last redraw, so an unfinished or already paid goal
    // sends nothing.
    if (goal && goal->Goal_State_ == GOAL_STATE::GET) SendFunctions::Req_UserGoalInfo_Get_Prize(GoalType_);
}

}  // namespace zelk
