/*
 * Checks three models behind the lobby without starting a game: the lists of tables, the fake
 * tables and the jackpot ticker. Replies and slot records are put straight into the singletons,
 * and the ticker's clock is passed in by hand, so nothing here waits.
 */
#include <gtest/gtest.h>

#include "foundation/enums/game_type.h"
#include "lobby/model/fake_table_manager.h"
#include "lobby/model/jackpot_ticker.h"
#include "lobby/model/table_list_manager.h"
#include "slots/manager_slot.h"

namespace zelk {
namespace {

class LobbyModels : public testing::Test {
    // The models outlive a test, so they are destroyed after each one; otherwise its tables would
    // still be listed in the next.
    void TearDown() override { destroySingletons(); }
};

TEST_F(LobbyModels, ATableIsListedUnderItsMoneyOrNotAtAll) {
    auto& lists = TableListManager::Instance();
    lists.AddTable_PK({{1}, 0, REWARD_TYPE::CHIP});
    lists.AddTable_PK({{2}, 0, REWARD_TYPE::CHIP_2});
    lists.AddTable_PK({{3}, 0, REWARD_TYPE::GEM});
    ASSERT_EQ(lists.TableList_PK_.size() + lists.TableList_PK_Token_.size(), 2);
    EXPECT_TRUE(lists.TableList_PK_.contains(1));
    EXPECT_TRUE(lists.TableList_PK_Token_.contains(2));
}

TEST_F(LobbyModels, EachFakeTableReplyReplacesTheLast) {
    auto& fakes = FakeTableManager::Instance();
    // Game and number must match together, and a negative number names no table even when the
    // reply lists it.
    fakes.Receive_FakeTableList({.TableList_ = {{{GAME_TYPE::BACCARAT, 12}, {GAME_TYPE::POKER, -1}}}});
    EXPECT_TRUE(fakes.isFakeTable(GAME_TYPE::BACCARAT, 12));
    EXPECT_FALSE(fakes.isFakeTable(GAME_TYPE::BACCARAT, 0));
    EXPECT_FALSE(fakes.isFakeTable(GAME_TYPE::POKER, -1));
    EXPECT_FALSE(fakes.isFakeTable(GAME_TYPE::POKER, 12));

    fakes.Receive_FakeTableList({.IsUse_ = 1});
    EXPECT_FALSE(fakes.isFakeTable(GAME_TYPE::BACCARAT, 12));
    EXPECT_EQ(fakes.IsUse(), 1);
}

TEST_F(LobbyModels, TheTickerCountsAJackpotsGrowthUpAndMovesOn) {
    // The figures fit a step of a fiftieth of the growth, rounded down but at least 1: 49 takes 49
    // steps of 1, 100 takes 50 of 2, and 101 needs one more for the last chip.
    for (const auto [growth, steps] : {std::pair{49, 49}, {100, 50}, {101, 51}}) {
        auto& slots = Manager_Slot::Instance().SlotInfoList_;
        slots = {{1, {.Jackpot_Old_ = 1000, .SlotInfoData_ = {.Jackpot_ = 1000 + growth}}},
                 {3, {.Jackpot_Old_ = 7, .SlotInfoData_ = {.Jackpot_ = 7}}}};
        JackpotTicker ticker;
        std::vector<int64_t> shown;
        for (double now = 1; now < 11; now += 0.125) {
            if (const auto figure = ticker.advance(now)) shown.push_back(*figure);
        }
        ASSERT_EQ(shown.size(), steps);
        EXPECT_EQ(shown.back(), 1000 + growth);
        // Slot numbers may have gaps: the missing one costs a call without a figure, and the next
        // call shows slot 3, whose jackpot has not grown.
        EXPECT_FALSE(ticker.advance(11)) << "there is no second slot";
        EXPECT_EQ(ticker.advance(11.01), 7);
    }
}

}  // namespace
}  // namespace zelk
