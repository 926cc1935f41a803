#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace zelk {

// The seats that share a network address, keyed by the lowest of them. A seat in one group also heads a group of its
// own when a later seat shares the address.
using AddressGroups = std::map<int, std::vector<int>>;

// Both lists are by seat. Empty seats and empty addresses join no group.
AddressGroups groupByAddress(std::span<const bool> taken, std::span<const std::string> addresses);

// The number, from 1, of the first group that holds the seat; 0 when none does.
uint8_t addressGroupOf(const AddressGroups& groups, int seat);

}  // namespace zelk
