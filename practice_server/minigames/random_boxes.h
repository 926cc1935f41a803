#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "boost/describe.hpp"

namespace zelk::practice {

class Server;
struct Account;

// A player's keys and the gauge towards the next.
struct KeyHolding {
    int32_t keys = 3;
    int32_t gauge = 40;
};
BOOST_DESCRIBE_STRUCT(KeyHolding, (), (keys, gauge))

// The stock of one limited box: a batch is refilled whole when its last box is opened.
struct BoxStock {
    int32_t total = 100;
    int32_t left = 100;
};
BOOST_DESCRIBE_STRUCT(BoxStock, (), (total, left))

class RandomBoxes {
public:
    static constexpr int32_t kFullGauge = 100;

    explicit RandomBoxes(Server& server);

    KeyHolding& keysOf(const Account& account);
    // The limited boxes' stock is the server's, shared by every player.
    std::array<BoxStock, 3>& stock() { return stock_; }

    // What a test decides of the next draw: the prize kind, 0 to 2.
    std::optional<size_t> stackedPrize;

private:
    std::map<std::string, KeyHolding>& keys_;
    std::array<BoxStock, 3> stock_{};
};

}  // namespace zelk::practice
