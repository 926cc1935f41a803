#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "boost/describe.hpp"

namespace zelk::practice {

class Server;
class Session;
struct Account;

// A player's golden piggy bank: what it holds, when it was last filled, and the hammers that break it.
struct PiggyBankHolding {
    int64_t chips = 2'500'000;
    int64_t tokens = 0;
    int64_t filledDay = 0;
    int32_t hammers = 1;
};
BOOST_DESCRIBE_STRUCT(PiggyBankHolding, (), (chips, tokens, filledDay, hammers))

class PiggyBank {
public:
    static constexpr int64_t kChipCap = 12'500'000;
    static constexpr int64_t kTokenCap = 5'000'000;
    // Saved on each game day on which the player comes in.
    static constexpr int64_t kDailyChips = 1'000'000;
    static constexpr int64_t kDailyTokens = 500'000;

    explicit PiggyBank(Server& server);

    PiggyBankHolding& of(const Account& account);
    // The bank's state, pushed to the player as it changes.
    void sendState(Session& session);

    // Whether the event is on; a test may end it.
    bool open = true;

private:
    Server& server_;
    std::map<std::string, PiggyBankHolding>& holdings_;
};

// Hammers bought in the shop.
void addGoldHammers(Server& server, Session& session, int64_t count);

}  // namespace zelk::practice
