/*
 * Holds the weekly quests by index, with the reward for the whole list and the tallies drawn from
 * the quests. The tallies do not follow the map by themselves: after a change to it,
 * CheckAllWeeklyQuestFinish has to run.
 */
#pragma once

#include <cstdint>
#include <map>

#include "events/daily_quest_manager.h"
#include "events/protocol/quest_records.h"
#include "foundation/base_singleton.h"

namespace zelk {

// The week's quests, the twin of the day's: each quest pays up to three rewards.
class WeeklyQuestManager : public BaseSingleton<WeeklyQuestManager> {
public:
    WEEKLY_QUEST_DATA* Get_WeeklyQuest(int Quest_Index);
    // Empties the quests alone; the overall reward and the tallies keep their values.
    void WeeklyQuestListClear() { WeeklyQuestList_.clear(); }
    template <size_t N>
    void Set_WeeklyQuest(const std::array<WEEKLY_QUEST_DATA, N>& list) {
        for (const WEEKLY_QUEST_DATA& quest : list) {
            // Index 0 marks an unused slot of the fixed-size array. If an index comes twice, the
            // later entry wins.
            if (quest.Quest_Index_ != 0) WeeklyQuestList_.insert_or_assign(quest.Quest_Index_, quest);
        }
    }
    void Update_WeeklyQuest(const WEEKLY_QUEST_DATA& quest);
    void CheckAllWeeklyQuestFinish() {
        recountQuests(WeeklyQuestList_, WeeklyQuest_Count_Now_, WeeklyQuest_NeedGetReward_Count,
                      bWeeklyQuest_AllFinish_);
    }

    void Receive_WeeklyQuestList(const SC_RST_WEEKLY_QUEST_LIST& record);
    void Receive_WeeklyQuestReard(const SC_RST_WEEKLY_QUEST_REWARD& record);
    void Receive_WeeklyQuestChange(const SC_RST_WEEKLY_QUEST_CHANGE& record);

    std::map<int, WEEKLY_QUEST_DATA> WeeklyQuestList_;
    int64_t Reward_Value_All_ = 0;
    REWARD_TYPE Reward_Type_All_{};
    // Comes with the list, and is set to 1 when the overall reward is paid.
    uint8_t Reward_Given_ = 0;
    uint8_t WeeklyQuest_Count_Now_ = 0;
    int WeeklyQuest_NeedGetReward_Count = 0;
    bool bWeeklyQuest_AllFinish_ = true;
};

}  // namespace zelk
