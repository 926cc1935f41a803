#pragma once

#include <compare>
#include <cstdint>

namespace zelk {

// The classes of a five-card poker hand, weakest first.
enum class HandClass : uint8_t {
    HIGH_CARD,
    ONE_PAIR,
    TWO_PAIR,
    THREE_OF_A_KIND,
    STRAIGHT,
    FLUSH,
    FULL_HOUSE,
    FOUR_OF_A_KIND,
    STRAIGHT_FLUSH,
    ROYAL_STRAIGHT_FLUSH,
    COUNT,
};

// A hand's class and its tie-breaks in falling weight: card numbers (the ace is 14), then a shape; the rest stay 0.
struct PokerHandRank {
    HandClass m_major_rank{};
    uint8_t m_minor_rank1{};
    uint8_t m_minor_rank2{};
    uint8_t m_minor_rank3{};
    uint8_t m_minor_rank4{};
    uint8_t m_minor_rank5{};
    uint8_t m_minor_rank6{};

    void Reset() { *this = {}; }
    bool LessThan(const PokerHandRank& rhs) const { return *this < rhs; }

    auto operator<=>(const PokerHandRank&) const = default;
};

}  // namespace zelk
