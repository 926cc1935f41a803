/*
 * Turns the rank that the last evaluation left in m_rank into display text and, in the same step,
 * into the pedigree number. Evaluating or clearing a hand does not touch that number, so
 * GetJokboString has to run after each evaluation and before GetPedigreeNumber is read.
 */
#include <fmt/format.h>

#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/badugi/model/pedigree_bd.h"

namespace zelk {
namespace {

struct HandName {
    STRING_NUMBER word;
    BadugiPedigree pedigree;
};

HandName nameOf(const PokerHandRankBadugi& rank) {
    using Numbers = decltype(rank.m_minor_rank);
    // Hands of three, two and one card share one word and have no pedigree; only the numbers in
    // the brackets tell them apart.
    if (rank.m_major_rank != BD_RANK::FOUR_BASE) return {STRING_NUMBER::WORD_BASE, BadugiPedigree::None};
    if (rank.m_minor_rank == Numbers{4, 3, 2, 1}) return {STRING_NUMBER::WORD_GOLF, BadugiPedigree::Golf};
    if (rank.m_minor_rank == Numbers{5, 3, 2, 1}) return {STRING_NUMBER::WORD_SECOND, BadugiPedigree::Second};
    if (rank.m_minor_rank == Numbers{5, 4, 2, 1}) return {STRING_NUMBER::WORD_THRID, BadugiPedigree::Third};
    return {STRING_NUMBER::WORD_MADE, BadugiPedigree::Made};
}

}  // namespace

std::string Pedigree_BD::GetJokboString() {
    Pedigree_num_ = BadugiPedigree::None;
    // An unranked hand reads as four cards of number 0, and must not pass for a made one.
    if (m_rank.m_cardscore == 0 || m_rank.m_major_rank >= BD_RANK::COUNT) return {};

    std::string numbers;
    // The numbers are stored highest first, so the walk runs backwards. {5, 3, 2, 1} reads
    // A,2,3,5; a three-card hand starts at index 2 and so skips the zero at the end.
    for (size_t left = kBadugiHandSize - static_cast<size_t>(m_rank.m_major_rank); left > 0; --left) {
        if (!numbers.empty()) numbers += ',';
        numbers += GetNumberString(m_rank.GetMinorRank(left - 1));
    }
    const HandName name = nameOf(m_rank);
    Pedigree_num_ = name.pedigree;
    return fmt::format("{}({})", tr(name.word), numbers);
}

std::string Pedigree_BD::GetNumberString(uint8_t number) {
    const bool isCard = number >= PlayingCard::kAce && number <= PlayingCard::kKing;
    return isCard ? std::string(cardNumberText(number)) : std::to_string(number);
}

}  // namespace zelk
