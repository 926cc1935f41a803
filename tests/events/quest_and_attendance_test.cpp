// The rules of the quest lists, the attendance calendar and the user goals, without a screen.

#include <gtest/gtest.h>

#include "events/daily_quest_manager.h"
#include "events/user_daily_event_manager.h"
#include "events/user_goal_manager.h"
#include "events/weekly_quest_manager.h"
#include "foundation/base_singleton.h"
#include "foundation/enums/reward_type.h"
#include "foundation/foundation_fixture.h"
#include "foundation/user_info_manager.h"
#include "net/wire/codec.h"

namespace zelk {
namespace {

class QuestRules : public test::WithFoundation {};

// The arguments are the quest's index, its present count and its goal. The reward is the same for
// each quest.
DAILY_QUEST_DATA quest(uint8_t index, uint8_t now, uint8_t goal) {
    return {.Quest_Index_ = index,
            .Count_Now_ = now,
            .Count_Goal_ = goal,
            .Reward_Type_ = REWARD_TYPE::CHIP,
            .Reward_Value_ = 5'000};
}

// A quest is finished once its count reaches the goal, waits for its reward while the two are
// equal, and has been paid when the count is past the goal. In the second case 5/5, 6/5 and 2/2
// are finished, but only 5/5 and 2/2 wait. All are finished when no quest is short of its goal, so
// an empty list qualifies, and so does one with a reward still waiting.
TEST_F(QuestRules, TheCountersReadEachQuestsStateFromItsTwoCounts) {
    struct Case {
        std::vector<DAILY_QUEST_DATA> quests;
        int finished, waiting;
        bool allFinish;
    };
    const Case cases[] = {
        {{}, 0, 0, true},
        {{quest(1, 3, 5), quest(2, 5, 5), quest(3, 6, 5), quest(4, 0, 2), quest(5, 2, 2)}, 3, 2, false},
        {{quest(1, 6, 5), quest(2, 5, 5)}, 2, 1, true},
        // A goal of 0 is finished at once.
        {{quest(7, 0, 0)}, 1, 1, true},
    };
    for (const Case& c : cases) {
        // Slots left at their defaults are not kept, so the manager's list is as long as the
        // case's.
        SC_RST_DAILY_QUEST_LIST list;
        std::ranges::copy(c.quests, list.Quest_List_.begin());
        auto& manager = DailyQuestManager::Instance();
        // The same manager takes each case in turn, so a list must replace the one before it: the
        // size goes from 5 down to 2.
        manager.Receive_DailyQuestList(list);
        EXPECT_EQ(manager.DailyQuestList_.size(), c.quests.size());
        EXPECT_EQ(manager.DailyQuest_Count_Now_, c.finished);
        EXPECT_EQ(manager.DailyQuest_NeedGetReward_Count, c.waiting);
        EXPECT_EQ(manager.bDailyQuest_AllFinish_, c.allFinish);
    }
}

TEST_F(QuestRules, APaidRewardRaisesItsQuestPastTheGoalAndTheAllClearMarksTheListGiven) {
    auto& manager = DailyQuestManager::Instance();
    SC_RST_DAILY_QUEST_LIST list{.Reward_Type_All_ = REWARD_TYPE::CHIP, .Reward_Value_All_ = 100'000};
    list.Quest_List_[0] = quest(4, 5, 5);
    list.Quest_List_[1] = quest(9, 1, 5);
    manager.Receive_DailyQuestList(list);
    ASSERT_EQ(manager.DailyQuest_NeedGetReward_Count, 1);

    // Any payment would show here: the quest stands at 5 of 5, and a paid one would move to 6.
    manager.Receive_DailyQuestReard({.Result_ = 3, .Quest_Index_ = 4});
    EXPECT_EQ(manager.Get_DailyQuest(4)->Count_Now_, 5) << "a refusal changes nothing";

    // Payment adds one to the count, 5 to 6, which puts it past the goal and ends the waiting.
    // Chip_ takes Result_Value_, the balance after payment, and Reward_Value_ is not added to it.
    manager.Receive_DailyQuestReard(
        {.Quest_Index_ = 4, .Reward_Type_ = REWARD_TYPE::CHIP, .Reward_Value_ = 5'000, .Result_Value_ = 1'234'567});
    EXPECT_EQ(manager.Get_DailyQuest(4)->Count_Now_, 6);
    EXPECT_EQ(manager.DailyQuest_NeedGetReward_Count, 0);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, 1'234'567);

    // Quest index 0 stands for the reward for the whole list. It sets Reward_Given_ and the gem
    // balance and leaves the single quests alone, so quest 9 stays at 1.
    manager.Receive_DailyQuestReard({.Quest_Index_ = 0, .Reward_Type_ = REWARD_TYPE::GEM, .Result_Value_ = 77});
    EXPECT_EQ(manager.Reward_Given_, 1);
    EXPECT_EQ(manager.Get_DailyQuest(9)->Count_Now_, 1);
    EXPECT_EQ(UserInfoManager::Instance().Gem_, 77);
}

TEST_F(QuestRules, AWeeklyRewardBooksOnlyTheSlotsWhoseBalanceAfterIsPositive) {
    auto& user = UserInfoManager::Instance();
    user.Chip_ = 10;
    user.Gem_ = 20;
    user.ZelkPoint_ = 30;
    SC_RST_WEEKLY_QUEST_REWARD reply{.Quest_Index_ = 21};
    reply.Reward_Type_ = {REWARD_TYPE::CHIP, REWARD_TYPE::GEM, REWARD_TYPE::ZELKPOINT};
    reply.Reward_Value_ = {1'000, 5, 100};
    // These are balances after the reward. Chips go from 10 to 5'000, not to 1'010, and gems stay
    // at 20 because their slot holds 0, although its reward is 5.
    reply.Result_Value_ = {5'000, 0, 400};
    WeeklyQuestManager::Instance().Receive_WeeklyQuestReard(reply);
    EXPECT_EQ(user.Chip_, 5'000);
    EXPECT_EQ(user.Gem_, 20);
    EXPECT_EQ(user.ZelkPoint_, 400);
}

TEST_F(QuestRules, AChangeForAQuestNotKeptIsDropped) {
    auto& manager = WeeklyQuestManager::Instance();
    SC_RST_WEEKLY_QUEST_LIST list;
    list.Quest_List_[0] = {.Quest_Index_ = 3, .Count_Now_ = 1, .Count_Goal_ = 4};
    manager.Receive_WeeklyQuestList(list);
    // Index 8 is not in the list, so the change must not add an entry for it.
    manager.Update_WeeklyQuest({.Quest_Index_ = 8, .Count_Now_ = 4, .Count_Goal_ = 4});
    EXPECT_EQ(manager.Get_WeeklyQuest(8), nullptr);
    manager.Update_WeeklyQuest({.Quest_Index_ = 3, .Count_Now_ = 4, .Count_Goal_ = 4});
    // Recounts before the counter is read. Quest 3 is now at 4 of 4 and waits for its reward, and
    // the dropped quest 8 adds nothing.
    manager.CheckAllWeeklyQuestFinish();
    EXPECT_EQ(manager.WeeklyQuest_NeedGetReward_Count, 1);
}

TEST_F(QuestRules, AmountsKeepTheirWholeSignedRangeThroughAWriteAndARead) {
    SC_RST_WEEKLY_QUEST_REWARD sent{.Quest_Index_ = 0};
    // Both ends of the range and -1 would expose a lost sign or a field narrower than 64 bits.
    sent.Reward_Value_ = {INT64_MIN, INT64_MAX, -1};
    sent.Result_Value_ = {INT64_MAX, INT64_MIN, 0};
    const auto frame = PacketUtil::Serialize(sent);
    SC_RST_WEEKLY_QUEST_REWARD read;
    PacketUtil::Deserialize(read, frame);
    EXPECT_EQ(read.Reward_Value_, sent.Reward_Value_);
    EXPECT_EQ(read.Result_Value_, sent.Result_Value_);
}

// Builds a full calendar in which each day's key equals its slot, then sets CurCount_ for the
// listed days. A listed day must be below DAILY_EVENT_COUNT, because it is used directly as an
// index.
SC_RST_DAILY_EVENT_LIST calendar(uint8_t today, std::initializer_list<std::pair<int, int>> states) {
    SC_RST_DAILY_EVENT_LIST list{.CurPos_ = today};
    for (int d = 0; d < DEFINE_VAL::DAILY_EVENT_COUNT; ++d) list.List_[d] = {.DayIndex_ = static_cast<uint8_t>(d)};
    for (const auto& [day, state] : states) list.List_[day].CurCount_ = state;
    return list;
}

TEST_F(QuestRules, TodaysCheckInIsOpenUntilTheServerReportsTheDay) {
    auto& days = UserDailyEventManager::Instance();
    // Today is day 2, which is not among the listed states, so its count is 0 and the check-in is
    // open.
    days.Set(calendar(2, {{0, 2}, {1, 2}}));
    EXPECT_EQ(days.List_.size(), 30u);
    EXPECT_TRUE(days.isDailyEventCheck());
    days.Set(SC_NOTIFY_DAILY_EVENT_STATUS{.EventData_ = {.DayIndex_ = 2, .CurCount_ = 2}});
    EXPECT_FALSE(days.isDailyEventCheck());

    days.Clear();
    EXPECT_FALSE(days.isDailyEventCheck()) << "no day is kept";
    // With the calendar empty, the notice still moves CurPos_ to 7 but adds no day.
    days.Set(SC_NOTIFY_DAILY_EVENT_STATUS{.EventData_ = {.DayIndex_ = 7}});
    EXPECT_EQ(days.CurPos_, 7);
    EXPECT_FALSE(days.isDailyEventCheck()) << "a day that is not kept cannot be checked";
}

TEST_F(QuestRules, ANoticeClearsTheDaysAfterTodayAndAListKeepsOneDayAKey) {
    auto& days = UserDailyEventManager::Instance();
    days.Set(calendar(3, {{0, 2}, {2, 2}, {4, 2}, {5, 2}}));
    // Day 3 takes the notice's values. Days 0 and 2 before it keep their count of 2, while days 4
    // and 5 after it go back to 0.
    days.Set(SC_NOTIFY_DAILY_EVENT_STATUS{.EventData_ = {.DayIndex_ = 3, .RewardChip_ = 9, .CurCount_ = 1}});
    EXPECT_EQ(days.day(0)->CurCount_, 2);
    EXPECT_EQ(days.day(2)->CurCount_, 2);
    EXPECT_EQ(days.day(3)->CurCount_, 1);
    EXPECT_EQ(days.day(3)->RewardChip_, 9);
    EXPECT_EQ(days.day(4)->CurCount_, 0);
    EXPECT_EQ(days.day(5)->CurCount_, 0);

    SC_RST_DAILY_EVENT_LIST repeated = calendar(0, {});
    // Slot 1 now repeats key 0, so the list has two entries for day 0 and none for day 1. The
    // later entry wins, and day 1 remains from the calendar set before, which keeps the size at
    // 30.
    repeated.List_[1] = {.DayIndex_ = 0, .RewardGem_ = 5};
    days.Set(repeated);
    EXPECT_EQ(days.day(0)->RewardGem_, 5) << "the last entry of a key holds";
    EXPECT_EQ(days.List_.size(), 30u) << "days missing from a new list stay";
}

TEST_F(QuestRules, AZeroDailyBonusAsksAgainAndShowsNothing) {
    // Starts from a value other than 0, so the 0 below must come from the reply.
    UserInfoManager::Instance().DailyBonus_ = 9;
    Receive_DailyBonus({.Result_ = 0, .BonusChip_ = 0});
    EXPECT_EQ(UserInfoManager::Instance().DailyBonus_, 0);
}

TEST_F(QuestRules, GoalsKeepOneEntryAType) {
    auto& goals = UserGoalManager::Instance();
    SC_RST_USERGOAL_INFO info;
    info.GoalData_[0] = {.GoalType_ = GOAL_TYPE::BC_GAMECOUNT, .Goal_State_ = GOAL_STATE::START};
    info.GoalData_[1] = {.GoalType_ = GOAL_TYPE::BJ_GAMECOUNT, .Goal_State_ = GOAL_STATE::GET};
    goals.Set_Goal(info.GoalData_);
    EXPECT_EQ(goals.UserGoalList_.size(), 2u);
    // Unlike a weekly quest's change, an update for a goal type not yet held adds an entry, found
    // below by the type's number, 6.
    goals.Update_Goal({.GoalType_ = GOAL_TYPE::BJ_BLACKJACK, .CurCount_ = 3});
    ASSERT_NE(goals.Get_Goal(6), nullptr);
    EXPECT_EQ(goals.Get_Goal(6)->CurCount_, 3);
    // Any Result_ other than success must leave the goal as it was; here 1 is a refusal.
    goals.Receive_UserGoalPrize({.Result_ = 1, .GoalType_ = 5});
    EXPECT_EQ(goals.Get_Goal(5)->Goal_State_, GOAL_STATE::GET) << "a refused prize changes nothing";
}

// The share is held between 0 and 1: 12 of 10 gives 1 and -2 of 10 gives 0. A goal of 0 gives 0,
// which avoids a division by zero.
TEST_F(QuestRules, ABarIsEmptyForAGoalOfZero) {
    EXPECT_DOUBLE_EQ(progressOf(3, 10), 0.3);
    EXPECT_DOUBLE_EQ(progressOf(3, 0), 0);
    EXPECT_DOUBLE_EQ(progressOf(12, 10), 1);
    EXPECT_DOUBLE_EQ(progressOf(-2, 10), 0);
}

}  // namespace
}  // namespace zelk
