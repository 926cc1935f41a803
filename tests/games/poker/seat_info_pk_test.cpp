#include "games/poker/view/seat_info_pk.h"

#include <gtest/gtest.h>

#include "foundation/foundation_fixture.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"

namespace zelk::test {
namespace {

using SevenCardSeat = WithFoundation;

TEST_F(SevenCardSeat, NamesAHandWithTheCardsThatLeadIt) {
    struct Case {
        HandClass rank;
        uint8_t first;
        uint8_t second;
        std::string prefix;
        STRING_NUMBER name;
    };
    const std::string back = tr(STRING_NUMBER::WORD_BACK_PEDIGREE) + " ";
    const std::vector<Case> cases{
        {HandClass::TWO_PAIR, 13, 7, "K,7 ", STRING_NUMBER::WORD_TWO_PAIR},
        {HandClass::HIGH_CARD, 14, 9, "A ", STRING_NUMBER::WORD_HIGH_CARD},
        {HandClass::FULL_HOUSE, 10, 2, "10,2 ", STRING_NUMBER::WORD_FULL_HOUSE},
        {HandClass::STRAIGHT, 14, 13, "A ", STRING_NUMBER::WORD_STRAIGHT},
        {HandClass::STRAIGHT, 14, 5, back, STRING_NUMBER::WORD_STRAIGHT},
        {HandClass::STRAIGHT, 9, 5, "9 ", STRING_NUMBER::WORD_STRAIGHT},
        {HandClass::STRAIGHT_FLUSH, 14, 5, back, STRING_NUMBER::WORD_STRAIGHT_FLUSH},
        {HandClass::ROYAL_STRAIGHT_FLUSH, 14, 13, "", STRING_NUMBER::WORD_ROYAL_STRAIGHT_FLUSH},
    };
    for (const Case& each : cases) {
        std::string name;
        std::string prefix;
        SeatInfo_PK::JokboString({.m_major_rank = each.rank, .m_minor_rank1 = each.first, .m_minor_rank2 = each.second},
                                 name, prefix);
        EXPECT_EQ(prefix, each.prefix) << static_cast<int>(each.rank);
        EXPECT_EQ(name, tr(each.name)) << static_cast<int>(each.rank);
    }

    std::string name = "kept";
    std::string prefix = "kept";
    SeatInfo_PK::JokboString({.m_major_rank = HandClass::COUNT}, name, prefix);
    EXPECT_EQ(name + prefix, "keptkept");
}

TEST_F(SevenCardSeat, SpellsCardNumbers) {
    EXPECT_EQ(SeatInfo_PK::GetCardNumberString_PK(1), "A");
    EXPECT_EQ(SeatInfo_PK::GetCardNumberString_PK(14), "A");
    EXPECT_EQ(SeatInfo_PK::GetCardNumberString_PK(10), "10");
    EXPECT_EQ(SeatInfo_PK::GetCardNumberString_PK(11), "J");
    EXPECT_EQ(SeatInfo_PK::GetCardNumberString_PK(0), "");
    EXPECT_EQ(SeatInfo_PK::GetCardNumberString_PK(15), "");
}

}  // namespace
}  // namespace zelk::test
