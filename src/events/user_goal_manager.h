#pragma once

#include <map>

#include "events/protocol/user_goal_records.h"
#include "foundation/base_singleton.h"
#include "foundation/enums/enum_numbers.h"

namespace zelk {

// The user goals by type. Logging out keeps them; the next login's list replaces each type that it carries.
class UserGoalManager : public BaseSingleton<UserGoalManager> {
public:
    GOAL_DATA* Get_Goal(int GoalType);
    template <size_t N>
    void Set_Goal(const std::array<GOAL_DATA, N>& goals) {
        for (const GOAL_DATA& goal : goals) {
            if (goal.GoalType_ != GOAL_TYPE::NONE) UserGoalList_.insert_or_assign(toInt(goal.GoalType_), goal);
        }
    }
    void Update_Goal(const GOAL_DATA& goal) { UserGoalList_.insert_or_assign(toInt(goal.GoalType_), goal); }

    void Receive_UserGoalInfo(const SC_RST_USERGOAL_INFO& record);
    void Receive_UserGoalUpdate(const SC_UPDATE_USERGOAL_INFO& record);
    void Receive_UserGoalPrize(const SC_RST_USERGOAL_PRIZE& record);

    std::map<int, GOAL_DATA> UserGoalList_;
};

// How far a count has come toward its goal, from 0 to 1; an empty bar for a goal of 0 or less.
double progressOf(int64_t now, int64_t goal);

}  // namespace zelk
