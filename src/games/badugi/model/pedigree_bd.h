#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>

#include "games/badugi/protocol/badugi_card.h"

namespace zelk {

// The size of the made hand; the value is also the number of cards left out of it.
enum class BD_RANK : uint8_t { FOUR_BASE, THREE_BASE, TWO_BASE, ONE_BASE, COUNT };

// The named four-card hands, which choose the sounds and effects of a showdown.
enum class BadugiPedigree : int32_t { None, Made, Third, Second, Golf };

// The rank of one Badugi hand. Suits never break a tie.
struct PokerHandRankBadugi {
    int64_t m_cardscore{};  // the lower the better; 0 is not ranked
    BD_RANK m_major_rank{};
    std::array<uint8_t, kBadugiHandSize> m_minor_rank{};  // the numbers of the made hand, highest first, then zeros

    void Reset() { *this = {}; }
    // True when this hand is the better one. The score alone would let Q-J tie with K-A.
    bool LessThan(const PokerHandRankBadugi& rhs) const {
        return m_cardscore > 0 && std::tie(m_cardscore, m_minor_rank) < std::tie(rhs.m_cardscore, rhs.m_minor_rank);
    }
    BD_RANK GetMajorRank() const { return m_major_rank; }
    uint8_t GetMinorRank(size_t index) const { return index < m_minor_rank.size() ? m_minor_rank[index] : 0; }
};

// Finds the most, and then the lowest, cards of a hand that share neither a number nor a shape.
class Pedigree_BD {
public:
    void Clear() { m_rank.Reset(); }

    // Marks the cards that are left out and sorts them behind the made hand. Refuses anything but four cards.
    bool EstimateInBaduckyRule(std::span<BD_GAMECARD> comp_cards);

    // The name of the last hand evaluated, such as "Golf(A,2,3,4)". Also sets the pedigree number.
    std::string GetJokboString();
    BadugiPedigree GetPedigreeNumber() const { return Pedigree_num_; }
    static std::string GetNumberString(uint8_t number);

    // Negative when a comes first: the higher number, then the lower shape.
    static int32_t CardNumberSort(const BD_GAMECARD& a, const BD_GAMECARD& b);
    // The same, with the made hand before the cards left out.
    static int32_t CardNumberSortEx(const BD_GAMECARD& a, const BD_GAMECARD& b);

    PokerHandRankBadugi m_rank;

private:
    BadugiPedigree Pedigree_num_{};
};

}  // namespace zelk
