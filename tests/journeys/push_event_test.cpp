// The push event's row of the free-chip window against the practice server: a reward collected, the wait until the
// next, alerts switched on by the tap, and a tap before the time that pays nothing.

#include <gmock/gmock.h>

#include "events/protocol/push_event_records.h"
#include "events/push_event_manager.h"
#include "foundation/setting_info_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "journeys/shots.h"
#include "journeys/top_bar_money.h"
#include "purchase/panel_free_chip.h"

namespace zelk::test {
namespace {

// The push row is the last; the list goes back to its top whenever it redraws.
void scrollToPushRow(Journey& game) {
    game.drag("UIScrollView_", {0, 200});
    game.wait(1.5);
}

void openPushRow(Journey& game) {
    game.tap("BTN_FreeChip");
    game.expect("Panel_FreeChip_");
    scrollToPushRow(game);
}

TEST_P(Shots, ThePushRowPaysAndThenCountsDownToTheNextReward) {
    Journey game(inLanguage());
    game.reachLobby();
    SettingInfoManager& settings = SettingInfoManager::Instance();
    settings.SetPushAlertEnable(SettingInfoManager::PushAlert::General, false);
    EXPECT_TRUE(PushEventManager::Instance().IsReward());
    openPushRow(game);
    EXPECT_EQ(game.text("0004/Label_Title_"), tr(STRING_NUMBER::WORD_FREE_CHIP_PUSHALARM_EXPLAIN, 7));
    EXPECT_THAT(game.text("0004/Label_Reward_"), testing::HasSubstr("10,000"));
    game.shot("push_row");

    const practice::Account& account = game.server().session().account();
    const int64_t before = account.chips;
    game.tap("0004/BTN_Open");
    game.waitUntil([&] { return account.chips == before + 10'000; }, "the reward");
    EXPECT_TRUE(settings.GetPushAlertEnable(SettingInfoManager::PushAlert::General));
    EXPECT_TRUE(settings.GetPushAlertEnable(SettingInfoManager::PushAlert::Night));
    game.waitUntil([&] { return UserInfoManager::Instance().Chip_ == account.chips; }, "the booking");
    game.waitUntil([&] { return topBarChips(game) == account.chips; }, "the top bar's chips");
    EXPECT_FALSE(PushEventManager::Instance().IsReward());
    scrollToPushRow(game);
    EXPECT_THAT(game.text("0004/Label_Time_"), testing::StartsWith("23h 59m"));
    game.shot("push_row_paid", 0.6);

    // Before the time the server pays nothing, and the row only redraws.
    game.tap("0004/BTN_Open");
    game.waitUntil([&] { return game.sent<CS_REQ_PUSH_EVENT_CHECK>().size() == 2; }, "the second check");
    game.wait(1);
    EXPECT_EQ(account.chips, before + 10'000);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, account.chips);
}

TEST(PushEventJourney, ACheckCutMidwayPaysOnceAndTheNextLoginKnowsIt) {
    Journey game;
    game.reachLobby();
    const int64_t before = game.server().session().account().chips;
    openPushRow(game);
    game.tap("0004/BTN_Open");
    game.restart();
    game.reachLobby();
    const practice::Account& account = game.server().session().account();
    const bool paid = account.chips != before;
    EXPECT_EQ(account.chips, before + (paid ? 10'000 : 0));
    EXPECT_EQ(UserInfoManager::Instance().Chip_, account.chips);
    game.waitUntil([&] { return topBarChips(game) == account.chips; }, "the top bar's chips");
    EXPECT_EQ(PushEventManager::Instance().IsReward(), !paid);
}

}  // namespace
}  // namespace zelk::test
