/*
 * Applies the server's weekly quest messages to the kept quests: the whole list, a paid reward and
 * the progress of one quest. Each handler changes the quests first, then recounts the tallies with
 * CheckAllWeeklyQuestFinish, as the analytics call reads them. The open quest window is redrawn
 * only in the lobby.
 */
#include "events/weekly_quest_manager.h"

#include "events/panel_user_goal.h"
#include "foundation/enums/reward_type.h"
#include "foundation/services/analytics.h"
#include "lobby/lobby_event_receiver.h"

namespace zelk {
namespace {

void refreshWeeklyList() {
    if (!quests::inLobby()) return;
    if (const auto goals = ifOpen<Panel_UserGoal>()) goals->Refresh_WeeklyQusest_List();
}

bool holdsReward(REWARD_TYPE kind, int64_t amount) {
    return kind != REWARD_TYPE::NONE && amount >= 1;
}

}  // namespace

WEEKLY_QUEST_DATA* WeeklyQuestManager::Get_WeeklyQuest(int Quest_Index) {
    const auto found = WeeklyQuestList_.find(Quest_Index);
    return found == WeeklyQuestList_.end() ? nullptr : &found->second;
}

// Replaces only a quest that the list brought; an unknown one is dropped, not added.
void WeeklyQuestManager::Update_WeeklyQuest(const WEEKLY_QUEST_DATA& quest) {
    if (WEEKLY_QUEST_DATA* kept = Get_WeeklyQuest(quest.Quest_Index_)) *kept = quest;
}

void WeeklyQuestManager::Receive_WeeklyQuestList(const SC_RST_WEEKLY_QUEST_LIST& record) {
    // Set_WeeklyQuest only adds or replaces, so without this the quests missing from the new list
    // would stay.
    WeeklyQuestListClear();
    Set_WeeklyQuest(record.Quest_List_);
    Reward_Value_All_ = record.Reward_Value_All_;
    Reward_Type_All_ = record.Reward_Type_All_;
    Reward_Given_ = record.Reward_Given_;
    CheckAllWeeklyQuestFinish();
    refreshWeeklyList();
}

void WeeklyQuestManager::Receive_WeeklyQuestReard(const SC_RST_WEEKLY_QUEST_REWARD& record) {
    if (record.Result_ != 0) return;
    for (int i = 0; i < DEFINE_VAL::WEEKLY_QUEST_REWARD_COUNT; ++i) {
        // A slot whose balance after it is not positive is neither booked nor shown.
        if (!holdsReward(record.Reward_Type_[i], record.Result_Value_[i])) continue;
        // Result_Value_ is the balance after the reward and is booked; Reward_Value_ is the amount
        // paid and is only shown.
        quests::bookBalance(record.Reward_Type_[i], record.Result_Value_[i]);
        quests::showReward(record.Reward_Type_[i], record.Reward_Value_[i]);
    }
    quests::refreshLobbyAfterReward();
    if (WEEKLY_QUEST_DATA* quest = Get_WeeklyQuest(record.Quest_Index_)) {
        // Moves a paid quest past its goal: one that stood at 5 of 5 now holds 6, and so no longer
        // equals its goal.
        ++quest->Count_Now_;
        refreshWeeklyList();
    }
    // Index 0 stands for the reward for the whole list. Set_WeeklyQuest keeps no quest under 0, so
    // the step above finds none for it.
    if (record.Quest_Index_ == 0) {
        Reward_Given_ = 1;
        refreshWeeklyList();
    }
    CheckAllWeeklyQuestFinish();
    if (!quests::inLobby()) return;
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->SetQuestDoneCount();
}

void WeeklyQuestManager::Receive_WeeklyQuestChange(const SC_RST_WEEKLY_QUEST_CHANGE& record) {
    const WEEKLY_QUEST_DATA& quest = record.Quest_Data_;
    Update_WeeklyQuest(quest);
    // Must come before the analytics call, which reports the new tally.
    CheckAllWeeklyQuestFinish();
    if (quest.Count_Now_ == quest.Count_Goal_) {
        // One toast a reward that the quest pays.
        for (int i = 0; i < DEFINE_VAL::WEEKLY_QUEST_REWARD_COUNT; ++i) {
            if (holdsReward(quest.Reward_Type_[i], quest.Reward_Value_[i])) quests::toastCompleted();
        }
        if (WeeklyQuest_Count_Now_ >= 1 && WeeklyQuest_Count_Now_ <= DEFINE_VAL::WEEKLY_QUEST_COUNT)
            Adbrix_Manager::Plenq_Adbrix_Retention_Weekly(WeeklyQuest_Count_Now_);
    } else if (quest.Quest_Index_ >= 1 && quest.Quest_Index_ <= quests::kWeeklyTexts) {
        // Texts are found by offset, so quest 3 reads WEEKLY_QUEST_01 + 2; an index past
        // kWeeklyTexts shows no toast.
        quests::toastProgress(STRING_NUMBER::WEEKLY_QUEST_01 + (quest.Quest_Index_ - 1), quest.Count_Now_,
                              quest.Count_Goal_);
    }
    refreshWeeklyList();
}

}  // namespace zelk
