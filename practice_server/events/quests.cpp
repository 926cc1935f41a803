// The daily and weekly quests, the attendance calendar, the login bonus and the user goals. docs/events.md gives
// their goals and prizes.

#include "practice_server/events/quests.h"

#include <algorithm>
#include <array>
#include <map>

#include "events/protocol/attendance_records.h"
#include "events/protocol/quest_records.h"
#include "events/protocol/user_goal_records.h"
#include "foundation/enums/reward_type.h"
#include "lobby/protocol/lobby_records.h"
#include "practice_server/lobby/game_day.h"
#include "practice_server/social/social.h"
#include "social/protocol/mail_requests.h"

namespace zelk::practice {
namespace {

// What a quest counts: hands played, hands won, or wins in a row (a loss starts them again).
enum class Counts { Plays, Wins, Streak, Nothing };

// The index is the number the client knows the quest by, and it is not the position in the table.
// Kept counts and rewarded marks go by position, called slot in this code: quest 11 is slot 2.
struct DailyQuest {
    uint8_t index;
    GAME_TYPE game;
    Counts counts;
    uint8_t goal;
    REWARD_TYPE reward;
    int64_t value;
};

// Rewards and values are read in pairs by position, and NONE marks a place that pays nothing. Such
// a gap may stand in the middle, as in quest 5.
struct WeeklyQuest {
    uint8_t index;
    GAME_TYPE game;
    Counts counts;
    uint8_t goal;
    std::array<REWARD_TYPE, DEFINE_VAL::WEEKLY_QUEST_REWARD_COUNT> rewards;
    std::array<int64_t, DEFINE_VAL::WEEKLY_QUEST_REWARD_COUNT> values;
};

using enum REWARD_TYPE;
// The order is part of the kept data, since counts are stored by slot. Moving a row would hand a
// player's progress of the day to another quest.
constexpr std::array<DailyQuest, DEFINE_VAL::DAILY_QUEST_COUNT> kDaily{{
    {1, GAME_TYPE::BACCARAT, Counts::Plays, 10, CHIP, 3'000},
    {2, GAME_TYPE::BACCARAT, Counts::Wins, 5, GEM, 5},
    {11, GAME_TYPE::BLACKJACK, Counts::Plays, 10, CHIP, 3'000},
    {12, GAME_TYPE::BLACKJACK, Counts::Wins, 10, CHIP, 5'000},
    {10, GAME_TYPE::BACCARAT, Counts::Streak, 3, CHIP_2, 300},
}};
constexpr REWARD_TYPE kDailyAllClear = CHIP;
constexpr int64_t kDailyAllClearValue = 100'000;

constexpr std::array<WeeklyQuest, 4> kWeekly{{
    {1, GAME_TYPE::BACCARAT, Counts::Plays, 50, {CHIP, GEM, NONE}, {50'000, 10, 0}},
    {2, GAME_TYPE::BACCARAT, Counts::Wins, 30, {CHIP, GEM, ZELKPOINT}, {30'000, 5, 100}},
    {5, GAME_TYPE::BLACKJACK, Counts::Plays, 50, {CHIP, NONE, GEM}, {50'000, 0, 20}},
    // Friends' bonuses are not counted here.
    {21, GAME_TYPE::BACCARAT, Counts::Nothing, 5, {GEM, NONE, NONE}, {10, 0, 0}},
}};
constexpr REWARD_TYPE kWeeklyAllClear = GEM;
constexpr int64_t kWeeklyAllClearValue = 50;

constexpr int64_t kDaysPerWeek = 7;
// The practice world's weeks begin on a Monday: 1 January 1970 was a Thursday.
constexpr int64_t kMondayOffset = 3;

constexpr int64_t kBonusChips = 10'000;

// Unlike the quests, a goal belongs to no day or week: its count runs on until the goal is reached
// and its prize is given once.
struct Goal {
    GOAL_TYPE type;
    GAME_TYPE game;
    int32_t goal;
    REWARD_TYPE reward;
    int64_t value;
};
// Kept goals are matched to these rows by position, so a new one belongs at the end.
constexpr std::array kGoals{
    Goal{GOAL_TYPE::BC_GAMECOUNT, GAME_TYPE::BACCARAT, 100, CHIP, 100'000},
    Goal{GOAL_TYPE::BJ_GAMECOUNT, GAME_TYPE::BLACKJACK, 100, CHIP, 100'000},
};

// Hands at the solo Blackjack table count for the Blackjack quests. Plays takes a hand whatever
// its result, while Wins and Streak need a net above 0, so a hand that breaks even counts as
// played but not as won.
bool counts(GAME_TYPE questGame, Counts what, const PlayedHand& hand) {
    const GAME_TYPE game = hand.game == GAME_TYPE::BLACKJACK_SOLO ? GAME_TYPE::BLACKJACK : hand.game;
    return game == questGame && what != Counts::Nothing && (what == Counts::Plays || hand.net > 0);
}

// Moves a count by the hand; true when it changed.
bool advance(int32_t& count, uint8_t goal, GAME_TYPE game, Counts what, const PlayedHand& hand) {
    // A finished quest no longer moves, so a streak that has reached 3 survives the next loss
    // until the prize is collected.
    if (count >= goal) return false;
    // A loss reports a change only when there was a streak to lose; from 0 to 0 the client is told
    // nothing. A hand with net 0 passes this line and fails the test below, so it neither breaks
    // nor lengthens the streak.
    if (what == Counts::Streak && hand.game == game && hand.net < 0) return std::exchange(count, 0) != 0;
    if (!counts(game, what, hand)) return false;
    ++count;
    return true;
}

// What the client reads: a rewarded quest stands one past its goal.
uint8_t shownCount(const KeptQuests& kept, size_t slot, uint8_t goal) {
    // With a goal of 10, a collected quest shows 11 and one still waiting for collection shows 10.
    if (kept.rewarded[slot] != 0) return goal + 1;
    // The cap matters for counts set by hand, which may lie above the goal: uncapped, 11 of 10
    // would read as already rewarded.
    return static_cast<uint8_t>(std::min<int32_t>(kept.counts[slot], goal));
}

DAILY_QUEST_DATA dailyRecord(const KeptQuests& kept, size_t slot) {
    const DailyQuest& quest = kDaily[slot];
    return {.Quest_Category_ = 1,
            .Quest_Index_ = quest.index,
            .Count_Now_ = shownCount(kept, slot, quest.goal),
            .Count_Goal_ = quest.goal,
            .Reward_Type_ = quest.reward,
            .Reward_Value_ = quest.value};
}

WEEKLY_QUEST_DATA weeklyRecord(const KeptQuests& kept, size_t slot) {
    const WeeklyQuest& quest = kWeekly[slot];
    return {.Quest_Category_ = 2,
            .Quest_Index_ = quest.index,
            .Count_Now_ = shownCount(kept, slot, quest.goal),
            .Count_Goal_ = quest.goal,
            .Reward_Type_ = quest.rewards,
            .Reward_Value_ = quest.values};
}

// Quests are reset lazily: no timer clears them, the first access in a new period does. Callers
// must therefore fetch the record through here each time and not rely on what an earlier day left.
KeptQuests& keptFor(Server& server, const std::string& section, const Account& account, int64_t period, size_t slots) {
    auto& all = server.store().section<std::map<std::string, KeptQuests>>(section);
    KeptQuests& kept = all[account.id];
    // Assigning a fresh record drops counts, rewarded marks and the all-clear mark together,
    // uncollected prizes included.
    if (kept.period != period) kept = {.period = period};
    // A new or just reset record has no slots yet; for a current one the resize changes nothing.
    // The code that follows indexes by slot without checking.
    kept.counts.resize(slots);
    kept.rewarded.resize(slots);
    return kept;
}

// Looks at the counts and not at the rewarded marks, so the all-clear prize can be collected
// before the single prizes.
bool allFinished(const KeptQuests& kept, auto goalOf) {
    for (size_t slot = 0; slot < kept.counts.size(); ++slot) {
        if (kept.counts[slot] < goalOf(slot)) return false;
    }
    return true;
}

// Days count from 0. In the first week the chips are 10,000, 20,000, 0, 40,000, 50,000, 0 and
// 300,000; the third, sixth and seventh days give 5, 20 and 50 gems. Chips are multiplied by the
// week and gems are not: day 7 gives 20,000 chips, day 13 gives 600,000 chips and again 50 gems.
int64_t dayReward(int day, REWARD_TYPE kind) {
    const int inWeek = day % kDaysPerWeek;
    const int64_t week = day / kDaysPerWeek + 1;
    if (kind == GEM) return inWeek == 2 ? 5 : inWeek == 5 ? 20 : inWeek == 6 ? 50 : 0;
    if (inWeek == 2 || inWeek == 5) return 0;
    return inWeek == 6 ? 300'000 * week : 10'000 * (inWeek + 1) * week;
}

// Takes the day's state as it is at the call, so a caller that changes the state must do so first.
// The day must be a valid index into states.
DAILYEVENT_DATA dayRecord(const KeptAttendance& kept, int day) {
    return {.DayIndex_ = static_cast<uint8_t>(day),
            .RewardChip_ = dayReward(day, CHIP),
            .RewardGem_ = dayReward(day, GEM),
            .SucceedType_ = 1,
            .SucceedCount_ = 1,
            .CurCount_ = kept.states[day]};
}

// The player's goals, in the order of kGoals.
std::vector<KeptGoal>& goalsOf(Server& server, const Account& account) {
    auto& all = server.store().section<std::map<std::string, std::vector<KeptGoal>>>("userGoals");
    std::vector<KeptGoal>& kept = all[account.id];
    // Gives a new player one entry per goal, and adds entries when kGoals has grown, keeping those
    // already there.
    kept.resize(kGoals.size());
    return kept;
}

GOAL_DATA goalRecord(const Goal& goal, const KeptGoal& kept) {
    return {.GoalType_ = goal.type,
            .Goal_State_ = static_cast<GOAL_STATE>(kept.state),
            .Goal_Dest_ = goal.goal,
            .CurCount_ = kept.count,
            .RewardType_ = goal.reward,
            .RewardCount_ = goal.value};
}

// Sends the prize as a present in the mailbox. Quest and goal prizes do not come this way; their
// handlers credit the account directly.
void mailReward(Server& server, const Account& account, REWARD_TYPE kind, int64_t value, std::string message,
                std::string english) {
    sendMail(server, account.id,
             {.type = MAIL_TYPE::PRESENT_SYSTEM,
              .rewardType = kind,
              .value = value,
              .title = "Zelk Casino",
              .message = std::move(message),
              .english = std::move(english)});
}

}  // namespace

KeptQuests& Quests::daily(const Account& account) {
    return keptFor(server_, "dailyQuests", account, gameDay(server_.unixSeconds()), kDaily.size());
}

KeptQuests& Quests::weekly(const Account& account) {
    // Day 0 was a Thursday, so the shift puts the change of week on Monday: day 3, a Sunday, gives
    // 6 / 7 = 0, and day 4 gives 7 / 7 = 1.
    const int64_t week = (gameDay(server_.unixSeconds()) + kMondayOffset) / kDaysPerWeek;
    return keptFor(server_, "weeklyQuests", account, week, kWeekly.size());
}

// Like the quests, the calendar is renewed on access. It advances with the game days and not with
// the check-ins, so a missed day stays unchecked and is passed over.
KeptAttendance& Quests::attendance(const Account& account) {
    auto& all = server_.store().section<std::map<std::string, KeptAttendance>>("attendance");
    KeptAttendance& kept = all[account.id];
    const int64_t now = gameDay(server_.unixSeconds());
    // A negative firstDay marks an account that has never had a calendar. It must be read before
    // the reset below overwrites it.
    const bool firstCalendar = kept.firstDay < 0;
    if (firstCalendar || now - kept.firstDay + kept.todayOffset >= DEFINE_VAL::DAILY_EVENT_COUNT) {
        // The day of the last login bonus outlives the calendar; otherwise a new calendar would
        // forget that today's bonus was handled.
        kept = {.firstDay = now, .bonusDay = kept.bonusDay};
    }
    kept.states.resize(DEFINE_VAL::DAILY_EVENT_COUNT);
    // A newcomer's first day counts as checked: the welcome present stands in for it.
    if (firstCalendar) kept.states[0] = toInt(DAILY_EVENT_STATE::REWARDED);
    return kept;
}

// The position is the days since firstDay plus the offset. With firstDay today and an offset of 5
// it is 5, and tomorrow 6. Fetching the calendar first renews one that has run out, which keeps
// the result below DAILY_EVENT_COUNT and fit as an index into states.
int Quests::today(const Account& account) {
    const KeptAttendance& kept = attendance(account);
    return static_cast<int>(gameDay(server_.unixSeconds()) - kept.firstDay + kept.todayOffset);
}

// Fetches the record again instead of taking it as an argument, so what is sent is the state after
// any change the caller has just made.
void Quests::tellDaily(Session& session, size_t slot) {
    session.send(SC_RST_DAILY_QUEST_CHANGE{.Quest_Data_ = dailyRecord(daily(session.account()), slot)});
}

void Quests::tellWeekly(Session& session, size_t slot) {
    session.send(SC_RST_WEEKLY_QUEST_CHANGE{.Quest_Data_ = weeklyRecord(weekly(session.account()), slot)});
}

void Quests::setDailyCount(Session& session, int questIndex, int count) {
    for (size_t slot = 0; slot < kDaily.size(); ++slot) {
        if (kDaily[slot].index != questIndex) continue;
        // Stored as given, without a limit, and the rewarded mark is left alone. A quest already
        // collected goes on showing as collected whatever count is set.
        daily(session.account()).counts[slot] = count;
        tellDaily(session, slot);
    }
}

void Quests::setWeeklyCount(Session& session, int questIndex, int count) {
    for (size_t slot = 0; slot < kWeekly.size(); ++slot) {
        if (kWeekly[slot].index != questIndex) continue;
        weekly(session.account()).counts[slot] = count;
        tellWeekly(session, slot);
    }
}

// Makes the given day today's position and sends the whole calendar. States stay as they were, so
// a day checked before remains checked when the position returns to it.
void Quests::setToday(Session& session, int day) {
    KeptAttendance& kept = attendance(session.account());
    kept.todayOffset = std::clamp(day, 0, DEFINE_VAL::DAILY_EVENT_COUNT - 1);
    // Offset and start must change together. With the old start kept, the days already gone would
    // be added on top of the offset.
    kept.firstDay = gameDay(server_.unixSeconds());
    SC_RST_DAILY_EVENT_LIST reply{.CurPos_ = static_cast<uint8_t>(today(session.account()))};
    for (int d = 0; d < DEFINE_VAL::DAILY_EVENT_COUNT; ++d) reply.List_[d] = dayRecord(kept, d);
    session.send(reply);
}

// Runs the hand through the daily quests, the weekly quests and the goals in turn; one hand may
// move several of them. The client hears only of those that changed, one message each.
void questsSawHand(Server& server, Session& session, const PlayedHand& hand) {
    Quests& quests = server.domain<Quests>();
    KeptQuests& daily = quests.daily(session.account());
    for (size_t slot = 0; slot < kDaily.size(); ++slot) {
        const DailyQuest& quest = kDaily[slot];
        if (advance(daily.counts[slot], quest.goal, quest.game, quest.counts, hand)) quests.tellDaily(session, slot);
    }
    KeptQuests& weekly = quests.weekly(session.account());
    for (size_t slot = 0; slot < kWeekly.size(); ++slot) {
        const WeeklyQuest& quest = kWeekly[slot];
        if (advance(weekly.counts[slot], quest.goal, quest.game, quest.counts, hand)) quests.tellWeekly(session, slot);
    }
    std::vector<KeptGoal>& goals = goalsOf(server, session.account());
    for (size_t i = 0; i < kGoals.size(); ++i) {
        KeptGoal& kept = goals[i];
        // Once a goal has left START it takes no more hands, so its count stops at the goal. Hands
        // count as plays, lost ones included.
        if (kept.state != toInt(GOAL_STATE::START) || !counts(kGoals[i].game, Counts::Plays, hand)) continue;
        // The hundredth hand makes the prize ready but does not pay it; the player has to ask for
        // it.
        if (++kept.count >= kGoals[i].goal) kept.state = toInt(GOAL_STATE::GET);
        session.send(SC_UPDATE_USERGOAL_INFO{.GoalData_ = goalRecord(kGoals[i], kept)});
    }
}

void installQuests(Server& server) {
    Quests& quests = server.domain<Quests>();

    server.on<CS_REQ_DAILY_QUEST_LIST>([&quests](Session& session) {
        const KeptQuests& kept = quests.daily(session.account());
        SC_RST_DAILY_QUEST_LIST reply{.Reward_Type_All_ = kDailyAllClear,
                                      .Reward_Value_All_ = kDailyAllClearValue,
                                      .Reward_Given_ = kept.allClearGiven};
        for (size_t slot = 0; slot < kDaily.size(); ++slot) reply.Quest_List_[slot] = dailyRecord(kept, slot);
        session.send(reply);
    });
    server.on<CS_REQ_WEEKLY_QUEST_LIST>([&quests](Session& session) {
        const KeptQuests& kept = quests.weekly(session.account());
        SC_RST_WEEKLY_QUEST_LIST reply{.Reward_Type_All_ = kWeeklyAllClear,
                                       .Reward_Value_All_ = kWeeklyAllClearValue,
                                       .Reward_Given_ = kept.allClearGiven};
        for (size_t slot = 0; slot < kWeekly.size(); ++slot) reply.Quest_List_[slot] = weeklyRecord(kept, slot);
        session.send(reply);
    });

    server.on<CS_REQ_DAILY_QUEST_REWARD>([&quests](Session& session, const CS_REQ_DAILY_QUEST_REWARD& ask) {
        Account& account = session.account();
        KeptQuests& kept = quests.daily(account);
        // The reply starts out as a refusal, so a branch that pays nothing can send it unchanged.
        SC_RST_DAILY_QUEST_REWARD reply{.Result_ = 1, .Quest_Index_ = ask.Quest_Index_};
        // Index 0 asks for the prize for finishing all quests; no row of the table uses that
        // number.
        if (ask.Quest_Index_ == 0) {
            // The payment stands last in the condition, so it is tried only when the prize is due,
            // and the mark is set only when it went through.
            if (kept.allClearGiven == 0 && allFinished(kept, [](size_t s) { return kDaily[s].goal; }) &&
                account.earn(kDailyAllClear, kDailyAllClearValue)) {
                kept.allClearGiven = 1;
                reply = {.Result_ = 0,
                         .Reward_Type_ = kDailyAllClear,
                         .Reward_Value_ = kDailyAllClearValue,
                         .Result_Value_ = *account.balance(kDailyAllClear)};
            }
            return session.send(reply);
        }
        const auto quest = std::ranges::find(kDaily, ask.Quest_Index_, &DailyQuest::index);
        // For an unknown index this is one past the last slot. The next condition tests for the
        // end before it uses the slot.
        const size_t slot = quest - kDaily.begin();
        if (quest != kDaily.end() && kept.rewarded[slot] == 0 && kept.counts[slot] >= quest->goal &&
            account.earn(quest->reward, quest->value)) {
            kept.rewarded[slot] = 1;
            reply = {.Result_ = 0,
                     .Quest_Index_ = quest->index,
                     .Reward_Type_ = quest->reward,
                     .Reward_Value_ = quest->value,
                     .Result_Value_ = *account.balance(quest->reward)};
        }
        session.send(reply);
    });

    server.on<CS_REQ_WEEKLY_QUEST_REWARD>([&quests](Session& session, const CS_REQ_WEEKLY_QUEST_REWARD& ask) {
        Account& account = session.account();
        KeptQuests& kept = quests.weekly(account);
        SC_RST_WEEKLY_QUEST_REWARD reply{.Result_ = 1, .Quest_Index_ = ask.Quest_Index_};
        // Shared by the single prizes and the all-clear prize. Whether a prize is due, and marking
        // it as given, is left to the caller.
        const auto pay = [&](const auto& kinds, const auto& values) {
            reply.Result_ = 0;
            for (int i = 0; i < DEFINE_VAL::WEEKLY_QUEST_REWARD_COUNT; ++i) {
                // Skips a place without closing the gap, so the reply keeps the table's positions:
                // quest 5 reports its chips in place 0 and its gems in place 2.
                if (kinds[i] == NONE || !account.earn(kinds[i], values[i])) continue;
                reply.Reward_Type_[i] = kinds[i];
                reply.Reward_Value_[i] = values[i];
                reply.Result_Value_[i] = *account.balance(kinds[i]);
            }
        };
        if (ask.Quest_Index_ == 0) {
            if (kept.allClearGiven == 0 && allFinished(kept, [](size_t s) { return kWeekly[s].goal; })) {
                kept.allClearGiven = 1;
                // A single prize is padded with NONE to the three places that pay reads.
                pay(std::array{kWeeklyAllClear, NONE, NONE}, std::array<int64_t, 3>{kWeeklyAllClearValue, 0, 0});
            }
            return session.send(reply);
        }
        const auto quest = std::ranges::find(kWeekly, ask.Quest_Index_, &WeeklyQuest::index);
        const size_t slot = quest - kWeekly.begin();
        if (quest != kWeekly.end() && kept.rewarded[slot] == 0 && kept.counts[slot] >= quest->goal) {
            kept.rewarded[slot] = 1;
            pay(quest->rewards, quest->values);
        }
        session.send(reply);
    });

    // Passing today's own position moves nothing for the player: firstDay becomes today and the
    // offset takes over the days already passed. What the request is for is the list that setToday
    // sends.
    server.on<CS_REQ_DAILY_EVENT_LIST>(
        [&quests](Session& session) { quests.setToday(session, quests.today(session.account())); });
    server.on<CS_REQ_DAILY_EVENT_CHECK>([&quests, &server](Session& session) {
        Account& account = session.account();
        KeptAttendance& kept = quests.attendance(account);
        const int day = quests.today(account);
        // A second check on the same day gets no answer at all and sends no mail.
        if (kept.states[day] != toInt(DAILY_EVENT_STATE::NOT)) return;
        // Set before the record is built, so the client receives the day as rewarded, and before
        // the mail goes out.
        kept.states[day] = toInt(DAILY_EVENT_STATE::REWARDED);
        const DAILYEVENT_DATA record = dayRecord(kept, day);
        if (record.RewardChip_ > 0)
            mailReward(server, account, CHIP, record.RewardChip_, "출석 보상입니다.", "Your check-in reward.");
        if (record.RewardGem_ > 0)
            mailReward(server, account, GEM, record.RewardGem_, "출석 보상입니다.", "Your check-in reward.");
        session.send(SC_NOTIFY_DAILY_EVENT_STATUS{.EventData_ = record});
    });
    server.on<CS_REQ_DAILY_BONUS>([&quests, &server](Session& session) {
        Account& account = session.account();
        KeptAttendance& kept = quests.attendance(account);
        const int64_t now = gameDay(server.unixSeconds());
        // On the first day the welcome present stands in for it.
        if (kept.bonusDay == now || (kept.firstDay == now && kept.todayOffset == 0)) {
            // The day is marked on a refusal too. If setToday moves the calendar later that day,
            // the first-day test no longer holds, but this mark still refuses the bonus.
            kept.bonusDay = now;
            return session.send(SC_RST_DAILY_BONUS{.Result_ = 1, .ResultChip_ = account.chips});
        }
        kept.bonusDay = now;
        mailReward(server, account, CHIP, kBonusChips, "오늘의 접속 보너스입니다.", "Today's login bonus.");
        session.send(SC_RST_DAILY_BONUS{.Result_ = 0, .BonusChip_ = kBonusChips, .ResultChip_ = account.chips});
    });

    server.on<CS_REQ_USERGOAL_INFO>([&server](Session& session) {
        SC_RST_USERGOAL_INFO reply;
        const auto& goals = goalsOf(server, session.account());
        for (size_t i = 0; i < kGoals.size(); ++i) reply.GoalData_[i] = goalRecord(kGoals[i], goals[i]);
        session.send(reply);
    });
    server.on<CS_REQ_USERGOAL_GET_PRIZE>([&server](Session& session, const CS_REQ_USERGOAL_GET_PRIZE& ask) {
        Account& account = session.account();
        SC_RST_USERGOAL_PRIZE reply{.Result_ = 1, .GoalType_ = toInt(ask.GoalType_)};
        std::vector<KeptGoal>& goals = goalsOf(server, account);
        for (size_t i = 0; i < kGoals.size(); ++i) {
            const Goal& goal = kGoals[i];
            // Only a goal that is ready and not yet collected gets as far as the payment, and
            // GIVEN then shuts out a second request.
            if (goal.type != ask.GoalType_ || goals[i].state != toInt(GOAL_STATE::GET) ||
                !account.earn(goal.reward, goal.value))
                continue;
            goals[i].state = toInt(GOAL_STATE::GIVEN);
            reply.Result_ = 0;
            reply.RewardType_ = goal.reward;
            reply.RewardCount_ = goal.value;
        }
        // Balances are read after the loop, so they include a prize just paid; a refusal carries
        // the current ones too.
        reply.ResultChip_ = account.chips;
        reply.ResultGem_ = account.gems;
        session.send(reply);
    });
}

}  // namespace zelk::practice
