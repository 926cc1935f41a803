/*
 * Routes the server's daily and weekly quest messages to their managers, sends the matching
 * requests and keeps the daily list up to date. A list message replaces the kept quests; change
 * and reward messages then edit single entries, and the finished and waiting counts are worked out
 * again from the whole list rather than adjusted. The quests helpers do the work shared with the
 * weekly side: balance, reward popup, lobby refresh and toasts. Both toasts write one timestamp in
 * DailyQuestManager, so daily and weekly quests hold back each other's progress toasts.
 */
#include "events/daily_quest_manager.h"

#include "engine/core/clock.h"
#include "events/panel_user_goal.h"
#include "events/weekly_quest_manager.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/analytics.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "net/command.h"
#include "widgets/effects/panel_new_mesage.h"

namespace zelk {
namespace {

using Execute_SC_RST_DAILY_QUEST_LIST = Command<SC_RST_DAILY_QUEST_LIST, &DailyQuestManager::Receive_DailyQuestList>;
using Execute_SC_RST_DAILY_QUEST_REWARD =
    Command<SC_RST_DAILY_QUEST_REWARD, &DailyQuestManager::Receive_DailyQuestReard>;
using Execute_SC_RST_DAILY_QUEST_CHANGE =
    Command<SC_RST_DAILY_QUEST_CHANGE, &DailyQuestManager::Receive_DailyQuestChange>;
using Execute_SC_RST_WEEKLY_QUEST_LIST =
    Command<SC_RST_WEEKLY_QUEST_LIST, &WeeklyQuestManager::Receive_WeeklyQuestList>;
using Execute_SC_RST_WEEKLY_QUEST_REWARD =
    Command<SC_RST_WEEKLY_QUEST_REWARD, &WeeklyQuestManager::Receive_WeeklyQuestReard>;
using Execute_SC_RST_WEEKLY_QUEST_CHANGE =
    Command<SC_RST_WEEKLY_QUEST_CHANGE, &WeeklyQuestManager::Receive_WeeklyQuestChange>;

constexpr int kQuestRewardScale = 2;
constexpr int kQuestRewardRise = 400;

// Outside the lobby, or with the goal window closed, nothing is redrawn; the new data stays in the
// manager.
void refreshDailyList() {
    if (!quests::inLobby()) return;
    if (const auto goals = ifOpen<Panel_UserGoal>()) goals->Refresh_Qusest_List();
}

}  // namespace

RouteTable questRoutes() {
    return routesOf<Execute_SC_RST_DAILY_QUEST_LIST, Execute_SC_RST_DAILY_QUEST_REWARD,
                    Execute_SC_RST_DAILY_QUEST_CHANGE, Execute_SC_RST_WEEKLY_QUEST_LIST,
                    Execute_SC_RST_WEEKLY_QUEST_REWARD, Execute_SC_RST_WEEKLY_QUEST_CHANGE>();
}

void SendFunctions::ETC_Send_DailyQuestList() {
    SendPacket(CS_REQ_DAILY_QUEST_LIST{});
}

void SendFunctions::ETC_Send_WeeklyQuestList() {
    SendPacket(CS_REQ_WEEKLY_QUEST_LIST{});
}

// The record carries the index in one byte, so it has to lie in 0 to 255.
void SendFunctions::ETC_Send_DailyQuestReward(int Quest_Index) {
    SendPacket(CS_REQ_DAILY_QUEST_REWARD{{.Quest_Index_ = static_cast<uint8_t>(Quest_Index)}});
}

void SendFunctions::ETC_Send_WeeklyQuestReward(int Quest_Index) {
    SendPacket(CS_REQ_WEEKLY_QUEST_REWARD{{.Quest_Index_ = static_cast<uint8_t>(Quest_Index)}});
}

void quests::bookBalance(REWARD_TYPE kind, int64_t balance) {
    UserInfoManager::Instance().SetProperty(kind, balance);
}

void quests::showReward(REWARD_TYPE kind, int64_t amount) {
    PopupManager::GetInst()->ShowReward(tr(STRING_NUMBER::BONUS_GET_QUEST), kind, amount, {}, kQuestRewardScale,
                                        kQuestRewardRise);
}

bool quests::inLobby() {
    return UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY;
}

void quests::refreshLobbyAfterReward() {
    if (!inLobby()) return;
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->RefreshUserInfo();
}

// Does not wait for the shared minute but restarts it, so progress toasts stay quiet for the 60
// seconds after a completion.
void quests::toastCompleted() {
    sharedWindow<Panel_New_Mesage>().Add(tr(STRING_NUMBER::QUEST_COMPLETED));
    DailyQuestManager::Instance().Time_Display_Quest_ = engine::gameClock().now();
}

void quests::toastProgress(STRING_NUMBER text, int now, int goal) {
    double& shown = DailyQuestManager::Instance().Time_Display_Quest_;
    const double clock = engine::gameClock().now();
    // After a toast at 100 s, progress at 130 s is dropped, not queued, and progress at 160 s
    // shows again. A count of 0 shows nothing and leaves the time alone.
    if (now == 0 || clock - shown < kProgressToastSeconds) return;
    shown = clock;
    sharedWindow<Panel_New_Mesage>().Add(tr(text) + fmt::format(" {0} / {1}", now, goal));
}

// The pointer leads into the map, so it must not be kept across DailyQuestListClear, which each
// new list calls.
DAILY_QUEST_DATA* DailyQuestManager::Get_DailyQuest(int Quest_Index) {
    const auto found = DailyQuestList_.find(Quest_Index);
    return found == DailyQuestList_.end() ? nullptr : &found->second;
}

void DailyQuestManager::Update_DailyQuest(const DAILY_QUEST_DATA& quest) {
    if (DAILY_QUEST_DATA* kept = Get_DailyQuest(quest.Quest_Index_)) *kept = quest;
}

void DailyQuestManager::Receive_DailyQuestList(const SC_RST_DAILY_QUEST_LIST& record) {
    // Set_DailyQuest only inserts or overwrites, so without this quests of the former list would
    // stay.
    DailyQuestListClear();
    Set_DailyQuest(record.Quest_List_);
    Reward_Value_All_ = record.Reward_Value_All_;
    Reward_Type_All_ = record.Reward_Type_All_;
    Reward_Given_ = record.Reward_Given_;
    CheckAllDailyQuestFinish();
    refreshDailyList();
}

void DailyQuestManager::Receive_DailyQuestReard(const SC_RST_DAILY_QUEST_REWARD& record) {
    if (record.Result_ != 0) return;
    // Result_Value_ is the balance after the reward, Reward_Value_ the amount to show; swapped,
    // the reward would overwrite the balance.
    quests::bookBalance(record.Reward_Type_, record.Result_Value_);
    quests::showReward(record.Reward_Type_, record.Reward_Value_);
    quests::refreshLobbyAfterReward();
    if (DAILY_QUEST_DATA* quest = Get_DailyQuest(record.Quest_Index_)) {
        // Past its goal the quest reads as rewarded.
        ++quest->Count_Now_;
        refreshDailyList();
    }
    // Set_DailyQuest never stores index 0, which here stands for the reward tracked by
    // Reward_Given_ instead of a quest's own.
    if (record.Quest_Index_ == 0) {
        Reward_Given_ = 1;
        refreshDailyList();
    }
    // With a goal of 5 the increment made 5 into 6: the quest still counts as finished but no
    // longer as waiting. The recount comes before the lobby is told.
    CheckAllDailyQuestFinish();
    if (!quests::inLobby()) return;
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->SetQuestDoneCount();
}

void DailyQuestManager::Receive_DailyQuestChange(const SC_RST_DAILY_QUEST_CHANGE& record) {
    const DAILY_QUEST_DATA& quest = record.Quest_Data_;
    Update_DailyQuest(quest);
    // Must come before the test below, which reports the number of finished quests, rewarded ones
    // included: finishing the third sends 3.
    CheckAllDailyQuestFinish();
    if (quest.Count_Now_ == quest.Count_Goal_) {
        quests::toastCompleted();
        if (DailyQuest_Count_Now_ >= 1 && DailyQuest_Count_Now_ <= DEFINE_VAL::DAILY_QUEST_COUNT)
            Adbrix_Manager::Plenq_Adbrix_Retention_Daily(DailyQuest_Count_Now_);
    } else if (quest.Quest_Index_ >= 1 && quest.Quest_Index_ <= quests::kDailyTexts) {
        // Quest 3 takes the text two places after DAILY_QUEST_01, so the daily texts must stay
        // consecutive and in quest order.
        quests::toastProgress(STRING_NUMBER::DAILY_QUEST_01 + (quest.Quest_Index_ - 1), quest.Count_Now_,
                              quest.Count_Goal_);
    }
    refreshDailyList();
}

}  // namespace zelk
