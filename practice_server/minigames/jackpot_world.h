#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "boost/describe.hpp"

namespace zelk::practice {

class Server;
struct Account;

// A player's jackpot-world tickets, today's entries and the plays left of the current entry.
struct JackpotWorldHolding {
    int32_t tickets = 1;
    int32_t entries = 0;
    int64_t entryDay = 0;
    int32_t plays = 0;
};
BOOST_DESCRIBE_STRUCT(JackpotWorldHolding, (), (tickets, entries, entryDay, plays))

class JackpotWorld {
public:
    static constexpr int32_t kEntriesPerDay = 3;
    static constexpr int32_t kPlaysPerEntry = 3;

    explicit JackpotWorld(Server& server);

    // Today's entries start again on a new game day.
    JackpotWorldHolding& of(const Account& account);

    // The latest winners of every machine, newest first.
    std::deque<std::string> winners;
    // What a test decides of the next play: the prize kind, 0 to 2.
    std::optional<size_t> stackedPrize;
    // Whether jackpot world is open; a test may close it.
    bool open = true;

private:
    Server& server_;
    std::map<std::string, JackpotWorldHolding>& holdings_;
};

}  // namespace zelk::practice
