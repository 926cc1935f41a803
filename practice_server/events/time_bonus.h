#pragma once

// The time bonus: a chest a player may open every half hour, ten times a game day. docs/events.md gives the prizes.

#include <boost/describe/class.hpp>
#include <cstdint>

#include "practice_server/core/server.h"

namespace zelk::practice {

struct KeptTimeBonus {
    int64_t day = -1;  // the game day that the count belongs to
    int32_t opened = 0;
    int64_t nextAt = 0;  // unix seconds from which the next chest may be opened
};
BOOST_DESCRIBE_STRUCT(KeptTimeBonus, (), (day, opened, nextAt))

// The players' chests: `server.domain<TimeBonus>()`.
class TimeBonus {
public:
    explicit TimeBonus(Server& server) : server_(server) {}

    KeptTimeBonus& of(const Account& account);

private:
    Server& server_;
};

}  // namespace zelk::practice
