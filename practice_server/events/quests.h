#pragma once

// The daily and weekly quests, the attendance calendar and the user goals, as the server keeps them for each player.
// docs/events.md gives their goals and prizes.

#include <cstdint>
#include <string>
#include <vector>

#include "practice_server/core/server.h"
#include "practice_server/events/missions.h"

namespace zelk::practice {

// Counts the hand for the player's quests and goals, and tells him of each that moved.
void questsSawHand(Server& server, Session& session, const PlayedHand& hand);

// One list of quests of one player: the progress of each, whether it was rewarded, and the all-clear reward.
struct KeptQuests {
    int64_t period = -1;  // the game day, or week, that the counts belong to
    std::vector<int32_t> counts;
    std::vector<uint8_t> rewarded;
    uint8_t allClearGiven = 0;
};
BOOST_DESCRIBE_STRUCT(KeptQuests, (), (period, counts, rewarded, allClearGiven))

struct KeptAttendance {
    int64_t firstDay = -1;  // the game day of the calendar's first day
    int32_t todayOffset = 0;
    std::vector<int32_t> states;  // DAILY_EVENT_STATE by day
    int64_t bonusDay = -1;        // the game day whose login bonus was given
};
BOOST_DESCRIBE_STRUCT(KeptAttendance, (), (firstDay, todayOffset, states, bonusDay))

struct KeptGoal {
    int32_t state = 1;  // a GOAL_STATE
    int32_t count = 0;
};
BOOST_DESCRIBE_STRUCT(KeptGoal, (), (state, count))

// The players' quests: `server.domain<Quests>()`.
class Quests {
public:
    explicit Quests(Server& server) : server_(server) {}

    KeptQuests& daily(const Account& account);
    KeptQuests& weekly(const Account& account);
    KeptAttendance& attendance(const Account& account);
    // Today's day of the calendar, 0 to 29.
    int today(const Account& account);

    // For tests: a daily or weekly quest's count, told to the player as the server's change.
    void setDailyCount(Session& session, int questIndex, int count);
    void setWeeklyCount(Session& session, int questIndex, int count);
    // For tests: makes that day of the calendar today, and tells the player the whole calendar.
    void setToday(Session& session, int day);

    void tellDaily(Session& session, size_t slot);
    void tellWeekly(Session& session, size_t slot);

private:
    Server& server_;
};

}  // namespace zelk::practice
