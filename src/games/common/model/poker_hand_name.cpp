/*
 * Turns the stored rank into display text by looking up the word for its class and putting the
 * leading card numbers or the shape before it, except for back straights, which have words of
 * their own.
 */
#include <fmt/format.h>

#include "foundation/const_values.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/common/model/poker_hand.h"

namespace zelk {

std::string PokerHand::GetJokboString() const {
    constexpr uint8_t kFive = 5;
    const PokerHandRank& rank = m_high_rank;
    if (rank.m_major_rank >= HandClass::COUNT) return {};

    // The class is used as an offset, so the string numbers must follow the order of HandClass:
    // TWO_PAIR is 2 after WORD_HIGH_CARD.
    const std::string& word = tr(STRING_NUMBER::WORD_HIGH_CARD + static_cast<int>(rank.m_major_rank));
    const std::string_view first = cardNumberText(rank.m_minor_rank1);
    // Only where A-2-3-4-5 is the back straight is it ranked as led by its ace.
    const bool aceLeads = rank.m_minor_rank1 == PlayingCard::kHighAce;
    switch (rank.m_major_rank) {
        case HandClass::TWO_PAIR:
        case HandClass::FULL_HOUSE: return fmt::format("{},{} {}", first, cardNumberText(rank.m_minor_rank2), word);
        case HandClass::STRAIGHT:
            if (aceLeads && rank.m_minor_rank2 == kFive) return tr(STRING_NUMBER::WORD_BACK_STRAIGHT);
            break;
        case HandClass::STRAIGHT_FLUSH:
            // The ace alone decides here, since an ace-high run is ranked as royal; a plain
            // straight also needs its second value.
            if (aceLeads) return tr(STRING_NUMBER::WORD_BACK_STRAIGHT_FLUSH);
            break;
        case HandClass::ROYAL_STRAIGHT_FLUSH:
            // For this class the second value is a shape, not a card number.
            return fmt::format("{} {}", ConstValues::CARD_SHAPE_ARRAY.at(rank.m_minor_rank2), word);
        default: break;
    }
    return fmt::format("{} {}", first, word);
}

}  // namespace zelk
