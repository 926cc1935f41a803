#pragma once

#include <cstdint>
#include <limits>

// Arithmetic on balances, which may be any figure that a server sends: it stops at the ends of the range.
namespace zelk {

constexpr int64_t saturatingAdd(int64_t balance, int64_t amount) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(balance, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

constexpr int64_t saturatingSub(int64_t balance, int64_t amount) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(balance, amount, &difference)) return difference;
    return amount < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace zelk
