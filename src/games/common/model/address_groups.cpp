/*
 * Compares each taken seat with the later ones to group equal addresses, then numbers a seat by
 * walking the groups in key order.
 */
#include "games/common/model/address_groups.h"

#include <algorithm>

namespace zelk {

AddressGroups groupByAddress(std::span<const bool> taken, std::span<const std::string> addresses) {
    AddressGroups groups;
    const int seatCount = static_cast<int>(taken.size());
    for (int first = 0; first < seatCount; ++first) {
        if (!taken[first] || addresses[first].empty()) continue;
        std::vector<int> group{first};
        for (int later = first + 1; later < seatCount; ++later) {
            if (taken[later] && addresses[later] == addresses[first]) group.push_back(later);
        }
        if (group.size() > 1) groups[first] = std::move(group);
    }
    return groups;
}

uint8_t addressGroupOf(const AddressGroups& groups, int seat) {
    uint8_t number = 0;
    for (const auto& [first, seats] : groups) {
        // Nested groups count too: seats 0 to 2 on one address and 3 and 4 on another give keys 0,
        // 1 and 3, so seat 3 gets 3.
        ++number;
        if (std::ranges::find(seats, seat) != seats.end()) return number;
    }
    return 0;
}

}  // namespace zelk
