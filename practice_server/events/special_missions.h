#pragma once

// The special missions that the server sets each player, counted from the hands at Baccarat and Blackjack.
// docs/events.md gives the goals and rewards.

#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

#include "events/protocol/special_mission_records.h"
#include "practice_server/core/server.h"
#include "practice_server/events/missions.h"

namespace zelk::practice {

struct KeptSpecialMission {
    int32_t type = 0;
    int64_t seq = 0;
    int32_t status = 1;  // a SPECIAL_MISSION_STATUS
    int32_t rewardType = 0;
    int64_t rewardCount = 0;
    int32_t goal = 0;
    int32_t count = 0;
};
BOOST_DESCRIBE_STRUCT(KeptSpecialMission, (), (type, seq, status, rewardType, rewardCount, goal, count))

// The players' missions: `server.domain<SpecialMissions>()`.
class SpecialMissions {
public:
    explicit SpecialMissions(Server& server) : server_(server) {}

    std::vector<KeptSpecialMission>& of(const Account& account);
    KeptSpecialMission* find(const Account& account, int64_t seq);
    // Counts a settled hand, and tells the player of each mission that moved.
    void sawHand(Session& session, const PlayedHand& hand);
    // For tests: a mission's count, told to the player as the server's change.
    void setCount(Session& session, int64_t seq, int32_t count);

private:
    void count(Session& session, KeptSpecialMission& mission, int32_t count);

    Server& server_;
};

SPECIAL_MISSION_DATA missionRecord(const KeptSpecialMission& kept);

}  // namespace zelk::practice
