#pragma once

// The game-count event: four prize slots, each with the games to play and the kinds of game that count, and the
// scratch ticket that pays a reached slot's prize to the mailbox. docs/events.md gives the goals and the prizes.

#include <boost/describe/class.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "events/protocol/game_count_event_records.h"
#include "practice_server/core/server.h"

namespace zelk::practice {

// Counts a finished game at a card table for the player's slots that take it.
void countGameForEvent(Server& server, const Account& account, GAME_TYPE game);

struct KeptGameCount {
    std::vector<int32_t> counts;
    std::vector<uint8_t> status;  // GAMECOUNT_EVENT_STATUS by slot
};
BOOST_DESCRIBE_STRUCT(KeptGameCount, (), (counts, status))

// The players' slots: `server.domain<GameCountEvent>()`.
class GameCountEvent {
public:
    static constexpr std::string_view kFolder = "GameCountEvent";

    explicit GameCountEvent(Server& server) : server_(server) {}

    KeptGameCount& of(const Account& account);
    SC_RST_GAMECOUNT_EVENT_INFO info(const Account& account);
    SC_RST_GAMECOUNT_EVENT_OPEN open(const Account& account, uint8_t slot);

    // What a test decides of the next prize.
    std::optional<REWARD_INFO> stackedPrize;

private:
    Server& server_;
};

}  // namespace zelk::practice
