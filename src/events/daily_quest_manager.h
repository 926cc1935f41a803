#pragma once

#include <cstdint>
#include <map>

#include "events/protocol/quest_records.h"
#include "foundation/base_singleton.h"
#include "foundation/strings/string_number.h"

namespace zelk {

// Counts a list's quests: finished (rewarded or not), waiting for their reward, and whether none still runs.
template <class Quests>
void recountQuests(const Quests& list, uint8_t& finished, int& waiting, bool& allFinish) {
    finished = 0;
    waiting = 0;
    allFinish = true;
    for (const auto& [index, quest] : list) {
        if (quest.Count_Now_ < quest.Count_Goal_) {
            allFinish = false;
            continue;
        }
        ++finished;
        if (quest.Count_Now_ == quest.Count_Goal_) ++waiting;
    }
}

// The day's quests between the server's messages. It lives for the whole run; logging out keeps it, and the next
// login asks for the list again.
class DailyQuestManager : public BaseSingleton<DailyQuestManager> {
public:
    DAILY_QUEST_DATA* Get_DailyQuest(int Quest_Index);
    void DailyQuestListClear() { DailyQuestList_.clear(); }
    template <size_t N>
    void Set_DailyQuest(const std::array<DAILY_QUEST_DATA, N>& list) {
        for (const DAILY_QUEST_DATA& quest : list) {
            if (quest.Quest_Index_ != 0) DailyQuestList_.insert_or_assign(quest.Quest_Index_, quest);
        }
    }
    // A quest that is not kept is dropped.
    void Update_DailyQuest(const DAILY_QUEST_DATA& quest);
    void CheckAllDailyQuestFinish() {
        recountQuests(DailyQuestList_, DailyQuest_Count_Now_, DailyQuest_NeedGetReward_Count, bDailyQuest_AllFinish_);
    }

    void Receive_DailyQuestList(const SC_RST_DAILY_QUEST_LIST& record);
    void Receive_DailyQuestReard(const SC_RST_DAILY_QUEST_REWARD& record);
    void Receive_DailyQuestChange(const SC_RST_DAILY_QUEST_CHANGE& record);

    std::map<int, DAILY_QUEST_DATA> DailyQuestList_;
    int64_t Reward_Value_All_ = 0;
    REWARD_TYPE Reward_Type_All_{};
    uint8_t Reward_Given_ = 0;
    uint8_t DailyQuest_Count_Now_ = 0;
    int DailyQuest_NeedGetReward_Count = 0;
    bool bDailyQuest_AllFinish_ = true;
    // When the last quest toast was queued, in game seconds; daily and weekly progress toasts share its minute.
    double Time_Display_Quest_ = -1e18;
};

// Shared by both quest managers.
namespace quests {
// The quests' progress toasts come at most once a minute.
inline constexpr double kProgressToastSeconds = 60;
// Quests that have a text of their own.
inline constexpr int kDailyTexts = 54;
inline constexpr int kWeeklyTexts = 26;
// Sets the balance of a paid kind; other kinds change nothing.
void bookBalance(REWARD_TYPE kind, int64_t balance);
void showReward(REWARD_TYPE kind, int64_t amount);
bool inLobby();
// The lobby's quest badge and its money, after a reward.
void refreshLobbyAfterReward();
// The completion toast and the progress toast; the latter only once the shared minute has passed.
void toastCompleted();
void toastProgress(STRING_NUMBER text, int now, int goal);
}  // namespace quests

}  // namespace zelk
