// The time bonus against the practice server: a chest picked, its payout where the player reads it, and a pick cut
// short.

#include <gmock/gmock.h>

#include "events/panel_treasure_chest.h"
#include "events/time_bonus_manager.h"
#include "foundation/const_functions.h"
#include "foundation/popup/shared_window.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "harness/journey.h"
#include "journeys/shots.h"
#include "practice_server/events/time_bonus.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace zelk::test {
namespace {

// Looks the label up inside the chest's own layout, because every chest has one of this name. The
// chest window must be open, as its pointer is used at once.
std::string chestAmount(int chest) {
    const ui::Layout chestView(ifOpen<Panel_TreasureChest>()->TreasureChest_[chest]->node());
    return chestView.find<ui::Label>("Label_RewardValue_")->text();
}

TEST_P(Shots, TreasureChestPicked) {
    Journey game(inLanguage());
    game.reachLobby();
    practice::Account& account = game.server().session().account();
    game.tap("BTN_TreasureChest_");
    game.expect("TreasureChest_2");
    // The day's first chest opens at once: there is no wait to show.
    EXPECT_FALSE(game.sees("Parent_NextChest_"));
    game.shot("treasure_chests", 0.6);

    // Copied before the tap, while account is a reference that follows the server: the difference
    // taken later is what this pick paid.
    const int64_t before = account.chips;
    game.tap("TreasureChest_1");
    game.waitUntil([] { return ifOpen<Panel_TreasureChest>()->bSend_; }, "the chests opening");
    game.wait(0.6);
    // The window counts down to the next chest, in the player's words.
    game.waitUntil([&] { return game.sees("Parent_NextChest_"); }, "the wait for the next chest");
    // The cut time "29:5" accepts 29:50 to 29:59, so some seconds may pass. As a prefix it also
    // needs the time to end the translated text.
    EXPECT_THAT(game.text("Label_NextChest_"), testing::StartsWith(tr("TIME_BONUS_NEXT_CHEST", "29:5")));
    game.shot("treasure_chest_open", 0);
    // The picked chest's reward comes first, whichever chest it was: chest 1 shows entry 0, and
    // the untouched chests 0 and 2 show entries 1 and 2.
    const auto& paid = TimeBonusManager::Instance().BonusArray_;
    const int64_t won = account.chips - before;
    EXPECT_EQ(paid[0].RewardValue_, won);
    EXPECT_EQ(chestAmount(1), ConstFunctions::GetStringWith3Dot(won));
    EXPECT_EQ(chestAmount(0), ConstFunctions::GetStringWith3Dot(paid[1].RewardValue_));
    EXPECT_EQ(chestAmount(2), ConstFunctions::GetStringWith3Dot(paid[2].RewardValue_));
    EXPECT_EQ(UserInfoManager::Instance().Chip_, account.chips);
    EXPECT_EQ(TimeBonusManager::Instance().TodayCount_, 1);

    // A second pick of this showing asks for nothing.
    game.tap("TreasureChest_0");
    // Nothing is expected to happen, so a request wrongly sent gets half a second to reach the
    // server before its count is read.
    game.wait(0.5);
    EXPECT_EQ(game.server().domain<practice::TimeBonus>().of(account).opened, 1);
    game.wait(2);
    game.shot("treasure_chest_result");
    game.tap("BTN_Exit");
    game.expectGone("Panel_TreasureChest_");
    game.waitUntil([&] { return game.text("Label_TimeBonusLeft_").starts_with("29:5"); }, "the countdown again");
    EXPECT_EQ(game.text("Label_TimeBonus_Open_Count_"), "1");
}

// The restart follows the tap without a wait, so the pick may or may not have reached the server.
// Both ends are accepted, provided that the client's count and balance after the new login agree
// with the server's.
TEST(TreasureChestJourney, APickCutMidwayIsPaidOnceAndCountedAfterTheNewLogin) {
    Journey game;
    game.reachLobby();
    const int64_t before = game.server().session().account().chips;
    game.tap("BTN_TreasureChest_");
    game.tap("TreasureChest_0");
    game.restart();
    game.reachLobby();
    const practice::Account& account = game.server().session().account();
    const int opened = game.server().domain<practice::TimeBonus>().of(account).opened;
    ASSERT_LE(opened, 1);
    EXPECT_EQ(TimeBonusManager::Instance().TodayCount_, opened);
    if (opened == 1) EXPECT_GT(account.chips, before);
    game.waitUntil([&] { return UserInfoManager::Instance().Chip_ == account.chips; }, "the balance");
}

}  // namespace
}  // namespace zelk::test
