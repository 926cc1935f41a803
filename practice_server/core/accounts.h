#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "foundation/enums/declarations.h"

namespace zelk::practice {

class Store;

// A player, as far as every domain needs to know. What only one domain keeps goes in a section of its own, by id.
struct Account {
    std::string id;
    std::string nickname;
    std::string passwordSalt;
    std::string passwordHash;
    int64_t chips = 0;
    int64_t tokens = 0;
    int64_t gems = 0;
    int64_t zelkPoints = 0;

    void setPassword(std::string_view password);
    bool hasPassword(std::string_view password) const;

    // Null for a reward that is not money.
    int64_t* balance(REWARD_TYPE money);
    // Both refuse, and change nothing, for a negative amount or one that the balance cannot bear.
    bool pay(REWARD_TYPE money, int64_t amount);
    bool earn(REWARD_TYPE money, int64_t amount);
};
BOOST_DESCRIBE_STRUCT(Account, (), (id, nickname, passwordSalt, passwordHash, chips, tokens, gems, zelkPoints))

// Every account. None is ever moved, so references and pointers to them stay good.
class Accounts {
public:
    explicit Accounts(Store& store);

    // With enough of each money to try everything. An id that is taken gives its account, unchanged.
    Account& create(const std::string& id, std::string nickname);
    Account* find(const std::string& id);
    Account* findByNickname(std::string_view nickname);
    std::map<std::string, Account>& all() { return accounts_; }

private:
    std::map<std::string, Account>& accounts_;
};

}  // namespace zelk::practice
