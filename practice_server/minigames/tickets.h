#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "boost/describe.hpp"
#include "minigames/protocol/ladder_records.h"

namespace zelk::practice {

class Server;
struct Account;

// A player's tickets of the ladder, the lottery and the lucky draw, and the ladder's fever countdown.
struct TicketHolding {
    int64_t ladder = 10;
    int64_t lottery = 5;
    int32_t lucky = 3;
    int32_t feverLeft = 10;
};
BOOST_DESCRIBE_STRUCT(TicketHolding, (), (ladder, lottery, lucky, feverLeft))

class Tickets {
public:
    // Plays before a fever; the ladder's prices and factors are those of its five tops.
    static constexpr int32_t kFeverReset = 10;

    explicit Tickets(Server& server);

    TicketHolding& of(const Account& account);

    // What a test decides of the next draws.
    std::optional<LADDER_GAME_RESULT> stackedLadderResult;
    std::optional<uint8_t> stackedLadderWin;
    std::optional<size_t> stackedLotteryPrize;
    std::optional<size_t> stackedLuckyPrize;

private:
    std::map<std::string, TicketHolding>& holdings_;
};

}  // namespace zelk::practice
