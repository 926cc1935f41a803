#pragma once

// The daily and weekly quests: two lists of up to five tasks that the server counts, and their rewards.

#include <array>
#include <cstdint>

#include "net/route.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace ETC_MSG_C2S {
inline constexpr Number REQ_DAILY_QUEST_LIST{43};
inline constexpr Number REQ_DAILY_QUEST_REWARD{44};
inline constexpr Number REQ_WEEKLY_QUEST_LIST{45};
inline constexpr Number REQ_WEEKLY_QUEST_REWARD{46};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_DAILY_QUEST_LIST{56};
inline constexpr Number RESULT_DAILY_QUEST_REWARD{57};
inline constexpr Number RESULT_DAILY_QUEST_CHANGE{58};
inline constexpr Number RESULT_WEEKLY_QUEST_LIST{59};
inline constexpr Number RESULT_WEEKLY_QUEST_REWARD{60};
inline constexpr Number RESULT_WEEKLY_QUEST_CHANGE{61};
}  // namespace ETC_MSG_S2C

namespace DEFINE_VAL {
inline constexpr int DAILY_QUEST_COUNT = 5;
inline constexpr int WEEKLY_QUEST_COUNT = 5;
inline constexpr int WEEKLY_QUEST_REWARD_COUNT = 3;
}  // namespace DEFINE_VAL

// One daily quest. Count_Now_ below Count_Goal_ runs, equal waits for its reward, above has been rewarded.
// Quest_Index_ 0 is an empty slot.
struct DAILY_QUEST_DATA {
    uint8_t Quest_Category_{};
    uint8_t Quest_Index_{};
    uint8_t Count_Now_{};
    uint8_t Count_Goal_{};
    REWARD_TYPE Reward_Type_{};
    int64_t Reward_Value_{};
};
ZELK_RECORD(DAILY_QUEST_DATA, 13, Quest_Category_, Quest_Index_, Count_Now_, Count_Goal_, Reward_Type_, Reward_Value_);

// One weekly quest, with up to three rewards; a reward of kind 0 is an empty slot.
struct WEEKLY_QUEST_DATA {
    uint8_t Quest_Category_{};
    uint8_t Quest_Index_{};
    uint8_t Count_Now_{};
    uint8_t Count_Goal_{};
    std::array<REWARD_TYPE, DEFINE_VAL::WEEKLY_QUEST_REWARD_COUNT> Reward_Type_{};
    std::array<int64_t, DEFINE_VAL::WEEKLY_QUEST_REWARD_COUNT> Reward_Value_{};
};
ZELK_RECORD(WEEKLY_QUEST_DATA, 31, Quest_Category_, Quest_Index_, Count_Now_, Count_Goal_, Reward_Type_, Reward_Value_);

// Progress added to one quest. No message carries it.
struct QUEST_COMPLETION_DATA {
    uint8_t Quest_Index_{};
    int32_t Increase_{};
};
ZELK_RECORD(QUEST_COMPLETION_DATA, 5, Quest_Index_, Increase_);

using CS_REQ_DAILY_QUEST_LIST = Request<Domain::Etc, ETC_MSG_C2S::REQ_DAILY_QUEST_LIST>;
using CS_REQ_WEEKLY_QUEST_LIST = Request<Domain::Etc, ETC_MSG_C2S::REQ_WEEKLY_QUEST_LIST>;

// A claim: the quest's reward, or with 0 the list's all-clear reward.
struct QuestClaim : UserOnData {
    uint8_t Quest_Index_{};
};
ZELK_RECORD(QuestClaim, 13, Quest_Index_);

using CS_REQ_DAILY_QUEST_REWARD = As<QuestClaim, Domain::Etc, ETC_MSG_C2S::REQ_DAILY_QUEST_REWARD>;
using CS_REQ_WEEKLY_QUEST_REWARD = As<QuestClaim, Domain::Etc, ETC_MSG_C2S::REQ_WEEKLY_QUEST_REWARD>;

struct SC_RST_DAILY_QUEST_LIST : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_DAILY_QUEST_LIST> {
    std::array<DAILY_QUEST_DATA, DEFINE_VAL::DAILY_QUEST_COUNT> Quest_List_{};
    REWARD_TYPE Reward_Type_All_{};
    int64_t Reward_Value_All_{};
    uint8_t Reward_Given_{};  // 1: the all-clear reward has been given
};
ZELK_RECORD(SC_RST_DAILY_QUEST_LIST, 85, Quest_List_, Reward_Type_All_, Reward_Value_All_, Reward_Given_);

struct SC_RST_WEEKLY_QUEST_LIST : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_WEEKLY_QUEST_LIST> {
    std::array<WEEKLY_QUEST_DATA, DEFINE_VAL::WEEKLY_QUEST_COUNT> Quest_List_{};
    REWARD_TYPE Reward_Type_All_{};
    int64_t Reward_Value_All_{};
    uint8_t Reward_Given_{};
};
ZELK_RECORD(SC_RST_WEEKLY_QUEST_LIST, 175, Quest_List_, Reward_Type_All_, Reward_Value_All_, Reward_Given_);

// The server has counted progress on one quest.
struct SC_RST_DAILY_QUEST_CHANGE : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_DAILY_QUEST_CHANGE> {
    DAILY_QUEST_DATA Quest_Data_{};
};
ZELK_RECORD(SC_RST_DAILY_QUEST_CHANGE, 23, Quest_Data_);

struct SC_RST_WEEKLY_QUEST_CHANGE : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_WEEKLY_QUEST_CHANGE> {
    WEEKLY_QUEST_DATA Quest_Data_{};
};
ZELK_RECORD(SC_RST_WEEKLY_QUEST_CHANGE, 41, Quest_Data_);

struct SC_RST_DAILY_QUEST_REWARD : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_DAILY_QUEST_REWARD> {
    uint8_t Result_{};       // 0: given
    uint8_t Quest_Index_{};  // 0: the all-clear reward
    REWARD_TYPE Reward_Type_{};
    int64_t Reward_Value_{};
    int64_t Result_Value_{};  // the balance of that kind after it
};
ZELK_RECORD(SC_RST_DAILY_QUEST_REWARD, 29, Result_, Quest_Index_, Reward_Type_, Reward_Value_, Result_Value_);

struct SC_RST_WEEKLY_QUEST_REWARD : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_WEEKLY_QUEST_REWARD> {
    uint8_t Result_{};
    uint8_t Quest_Index_{};
    std::array<REWARD_TYPE, DEFINE_VAL::WEEKLY_QUEST_REWARD_COUNT> Reward_Type_{};
    std::array<int64_t, DEFINE_VAL::WEEKLY_QUEST_REWARD_COUNT> Reward_Value_{};
    std::array<int64_t, DEFINE_VAL::WEEKLY_QUEST_REWARD_COUNT> Result_Value_{};  // slot by slot
};
ZELK_RECORD(SC_RST_WEEKLY_QUEST_REWARD, 63, Result_, Quest_Index_, Reward_Type_, Reward_Value_, Result_Value_);

namespace SendFunctions {
void ETC_Send_DailyQuestList();
void ETC_Send_WeeklyQuestList();
void ETC_Send_DailyQuestReward(int Quest_Index);
void ETC_Send_WeeklyQuestReward(int Quest_Index);
}  // namespace SendFunctions

RouteTable questRoutes();

}  // namespace zelk
