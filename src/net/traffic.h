#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace zelk {

// What one end has seen of one connection: bytes count when they are handed over for sending, and when they have
// been acted on after receipt.
struct ConnectionTraffic {
    uint16_t clientPort = 0;  // 0 until the connection stands.
    uint64_t toServer = 0;
    uint64_t toClient = 0;

    friend auto operator<=>(const ConnectionTraffic&, const ConnectionTraffic&) = default;
};

// Every connection of one end, in order. When both ends give the same, nothing is in flight between them.
using Traffic = std::vector<ConnectionTraffic>;

}  // namespace zelk
