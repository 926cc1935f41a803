/*
 * Checks the card table and the seat-to-side mapping. cardsWhere walks the identifiers from 1 to
 * the deck size and keeps those a predicate accepts; cardsOf narrows that to one property equal to
 * one value. The identifiers come out in ascending order, so the expectations are exact lists, and
 * a card missing from a kind or added to it fails.
 */
#include "games/gostop/model/flower_cards.h"

#include <gtest/gtest.h>

#include "games/gostop/model/const_functions_gs.h"
#include "games/gostop/model/const_values_gs.h"

namespace zelk {
namespace {

using enum FLOWER_CARD_ATTRI;
using Ids = std::vector<int>;

template <class Predicate>
Ids cardsWhere(Predicate holds) {
    Ids found;
    for (int identifier = 1; identifier <= ConstValues_GS::TABLE_DECK_CARD_CNT_; ++identifier) {
        if (holds(flowerCard(identifier))) found.push_back(identifier);
    }
    return found;
}

template <class Classify, class Kind>
Ids cardsOf(Classify classify, Kind kind) {
    // std::invoke lets one helper take free functions such as Get_DDI_Type and member pointers
    // such as &FLOWER_CARD::Score_.
    return cardsWhere([&](const FLOWER_CARD& card) { return std::invoke(classify, card) == kind; });
}

TEST(FlowerCards, TheSetHasEachKindWhereItBelongs) {
    EXPECT_EQ(cardsOf(Get_GotCardType, KWANG), (Ids{1, 9, 29, 41, 45}));
    EXPECT_EQ(cardsOf(Get_GotCardType, GURIM), (Ids{5, 13, 17, 21, 25, 30, 33, 37, 46}));
    // Card 33 is the one difference between the two classifiers: Get_GotCardType counts it as
    // GURIM, Get_FlowerCardType does not.
    EXPECT_EQ(cardsOf(Get_FlowerCardType, GURIM), (Ids{5, 13, 17, 21, 25, 30, 37, 46}));
    EXPECT_EQ(cardsOf(Get_GotCardType, DDI), (Ids{2, 6, 10, 14, 18, 22, 26, 34, 38, 47}));
    EXPECT_EQ(cardsOf(Get_DDI_Type, FLOWER_DDI_TYPE::HONG), (Ids{2, 6, 10}));
    EXPECT_EQ(cardsOf(Get_DDI_Type, FLOWER_DDI_TYPE::CHO), (Ids{14, 18, 26}));
    EXPECT_EQ(cardsOf(Get_DDI_Type, FLOWER_DDI_TYPE::CHUNG), (Ids{22, 34, 38}));
    EXPECT_EQ(cardsOf(Get_GULIM_Type, FLOWER_GULIM_TYPE::GODORI), (Ids{5, 13, 30}));
    EXPECT_EQ(cardsOf(Get_GULIM_Type, FLOWER_GULIM_TYPE::KUKWHA), Ids{33});
    EXPECT_EQ(cardsOf(&FLOWER_CARD::Score_, 2), (Ids{42, 48, 49, 50}));
    EXPECT_EQ(cardsOf(&FLOWER_CARD::Score_, 3), Ids{51});
    EXPECT_EQ(cardsOf(&FLOWER_CARD::Attribution_, 5121), (Ids{49, 50, 51}));
}

TEST(FlowerCards, EveryFaceIsNamedAfterItsMonthAndPlace) {
    EXPECT_EQ(cardsWhere([](const FLOWER_CARD& card) {
                  return ConstValues_GS::FLOWER_CARD_NAME[card.Identifier_] !=
                         fmt::format("{}-{}", static_cast<int>(card.Number_), card.InSide_Number_ + 1);
              }),
              Ids{});
}

TEST(FlowerCards, TheOwnSeatIsAtTheBottom) {
    // The own seat maps to 1 and the opposite one to 0; with own at -1 the seat number itself is
    // the side.
    for (const auto [seat, own, side] :
         {std::array{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}, {0, -1, 0}, {1, -1, 1}}) {
        EXPECT_EQ(ConstFunctions_GS::GetScreenPos_GS(seat, own), side) << seat << " seen from " << own;
    }
}

}  // namespace
}  // namespace zelk
