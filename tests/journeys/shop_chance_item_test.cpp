#include <gtest/gtest.h>

#include "foundation/strings/string_manager.h"
#include "games/badugi/in_game_manager_bd.h"
#include "games/poker/in_game_manager_pk.h"
#include "journeys/baccarat_game.h"
#include "journeys/shots.h"
#include "shop/chance_item_manager_etc.h"

namespace zelk::test {
namespace {

constexpr int64_t kPurse = 1'000'000;
constexpr std::string_view kItem = "Seat_2/ChanceItem_";
constexpr std::string_view kMark = "Seat_2/Label_ChanceItem_State_";

const ChanceItemManager_ETC& items() {
    return ChanceItemManager_ETC::Instance();
}

// Used while the table takes bets, the item lights its mark; the reward plays as the game ends and the mark goes.
TEST_P(Shots, AChanceItemUsedWhileBaccaratTakesBetsLightsItsMarkAndItsRewardPlaysAtTheEnd) {
    BaccaratGame game({}, inLanguage());
    game.waitUntil([] { return items().IsUse(); }, "the chance items");
    game.startWith(kPurse);
    game.expect(kItem);
    EXPECT_EQ(game.text("Seat_2/Label_ChanceItemCount_"), "3");
    EXPECT_FALSE(game.sees(kMark));

    game.tap(kItem);
    game.expect(kMark);
    game.waitUntil([&] { return game.text("Seat_2/Label_ChanceItemCount_") == "2"; }, "the count");
    EXPECT_EQ(game.text(kMark), tr("WORD_USING"));
    game.shot("shop_chance_item", 0.4);
    // A second tap while it is lit sends nothing.
    game.tap(kItem);
    game.wait(0.3);
    EXPECT_EQ(game.sent<CS_REQ_CHANCE_ITEM_USE>().size(), 1u);
    EXPECT_EQ(game.sent<CS_REQ_CHANCE_ITEM_USE>()[0].UseOrCancel_, 1);

    game.bet("Player");
    game.deal(kSixCards);
    game.expect(tr("WORD_CHANCE_ITEM_REWARD"));
    game.shot("shop_chance_item_reward");
    game.reach(TABLE_STATE::TS_BETTING);
    EXPECT_FALSE(game.sees(kMark));
    EXPECT_EQ(items().CurValue(), 2);
}

TEST(ShopChanceItem, BaccaratOutsideItsBettingTakesNoItemAndAnEmptyHandNone) {
    BaccaratGame game({});
    game.waitUntil([] { return items().IsUse(); }, "the chance items");
    game.startWith(kPurse);
    game.bet("Player");
    game.deal(kSixCards);
    game.tap(kItem);
    game.wait(0.3);
    EXPECT_TRUE(game.sent<CS_REQ_CHANCE_ITEM_USE>().empty()) << "the cards are out";
    game.finishRound();

    // With none left the button does nothing, though it shows.
    game.server().session().send(
        SC_RST_CHANCE_ITEM_USE{.Result_ = static_cast<uint8_t>(CHANCE_ITEM_USE_RESULT::CANCLE), .CurValue_ = 0});
    game.waitUntil([] { return items().CurValue() == 0; }, "no items");
    game.tap(kItem);
    game.wait(0.3);
    EXPECT_TRUE(game.sent<CS_REQ_CHANCE_ITEM_USE>().empty());

    // "Already" lights the mark and leaves the count; "not now" switches the items off.
    game.server().session().send(
        SC_RST_CHANCE_ITEM_USE{.Result_ = static_cast<uint8_t>(CHANCE_ITEM_USE_RESULT::AREADY), .CurValue_ = 5});
    game.expect(kMark);
    EXPECT_EQ(items().CurValue(), 0);
    game.server().session().send(
        SC_RST_CHANCE_ITEM_USE{.Result_ = static_cast<uint8_t>(CHANCE_ITEM_USE_RESULT::NOT_NOW)});
    game.expectGone(kItem);
    EXPECT_FALSE(items().IsUse());
}

// Seven-card poker takes an item from the choice of cards to the fourth card's betting, Badugi while the first cards
// are dealt and bet on.
TEST(ShopChanceItem, ThePokerTablesTakeAnItemOnlyEarlyInTheHand) {
    for (int state = 1; state <= toInt(PK_TABLE_STATE::RESULT); ++state) {
        EXPECT_EQ(SevenCardTable::takesChanceItem(static_cast<PK_TABLE_STATE>(state)), state >= 3 && state <= 5)
            << state;
    }
    for (int state = 1; state <= toInt(BD_TABLE_STATE::RESULT); ++state) {
        EXPECT_EQ(BadugiTable::takesChanceItem(static_cast<BD_TABLE_STATE>(state)), state == 3 || state == 4) << state;
    }
}

}  // namespace
}  // namespace zelk::test
