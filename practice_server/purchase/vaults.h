#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <map>
#include <string>

#include "purchase/protocol/bank_records.h"

namespace zelk::practice {

class Server;
struct Account;

// A player's bank. Every account opens with a pass of kFirstPassDays; the token bank is always offered.
struct Vault {
    int64_t chips = 0;
    int64_t tokens = 0;
    // Unix seconds at which the pass runs out; 0 for an account that has never had one.
    int64_t paidUntil = 0;
    bool locked = false;
};
BOOST_DESCRIBE_STRUCT(Vault, (), (chips, tokens, paidUntil, locked))

class Vaults {
public:
    static constexpr int64_t kFirstPassDays = 30;
    // What one unit of a balance on screen is worth, and what the client's steps are counted in.
    static constexpr int64_t kUseAmount = 1'000'000;

    explicit Vaults(Server& server);

    // Made, with its first pass, on first use.
    Vault& of(const Account& account);
    BANK_STATUS status(const Vault& vault) const;
    int64_t secondsLeft(const Vault& vault) const;
    // Tells the player, when he is here, what the bank is now.
    void announce(const Account& account);
    // A pass bought: so many days more, from now when the last one has run out.
    void extend(const Account& account, int64_t days);

private:
    Server& server_;
    std::map<std::string, Vault>& vaults_;
};

}  // namespace zelk::practice
