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

constexpr int64_t saturatingMul(int64_t amount, int64_t factor) {
    int64_t product = 0;
    if (!__builtin_mul_overflow(amount, factor, &product)) return product;
    return (amount < 0) == (factor < 0) ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// That many percent of the amount, as a bonus is reckoned: the product is taken in a width that holds it.
constexpr int64_t saturatingPercent(int64_t amount, int64_t percent) {
    const __int128 share = static_cast<__int128>(amount) * percent / 100;
    if (share > std::numeric_limits<int64_t>::max()) return std::numeric_limits<int64_t>::max();
    if (share < std::numeric_limits<int64_t>::min()) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(share);
}

}  // namespace zelk
