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

// One way to pay for the mascot's box: a currency code (keys are 37) and its price.
struct MascotOption {
    uint8_t type = 0;
    int32_t price = 0;
};

class RandomBoxes {
public:
    static constexpr int32_t kFullGauge = 100;
    // The mascot's box takes three keys, fifty gems or a million chips.
    static constexpr std::array<MascotOption, 3> kMascotOptions{{{37, 3}, {2, 50}, {1, 1'000'000}}};

    explicit RandomBoxes(Server& server);

    KeyHolding& keysOf(const Account& account);
    // The limited boxes' stock is the server's, shared by every player.
    std::array<BoxStock, 3>& stock() { return stock_; }

    // What a test decides of the next draw: the prize kind, 0 to 2 (0 to 3 for the mascot's box).
    std::optional<size_t> stackedPrize;
    // The mascot's box's payment options; a test may change them.
    std::array<MascotOption, 3> mascotOptions = kMascotOptions;

private:
    std::map<std::string, KeyHolding>& keys_;
    std::array<BoxStock, 3> stock_{};
};

}  // namespace zelk::practice
