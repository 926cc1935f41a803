// Special missions against the practice server: switched on after login, counted at a table, announced there, and
// claimed in the goals window; a claim cut short pays once.

#include "practice_server/events/special_missions.h"

#include <gmock/gmock.h>

#include <limits>

#include "events/panel_user_goal.h"
#include "events/special_mission_manager.h"
#include "events/special_mission_rows.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "journeys/shots.h"
#include "journeys/top_bar_money.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk::test {
namespace {

// The practice server's first mission: ten hands of Baccarat for 50,000 chips.
constexpr int64_t kBaccaratHands = 5'000'000'001;
// This mission's goal is five, so the count of 3 set below reads "3 / 5" and fills its bar to 0.6.
constexpr int64_t kBaccaratWins = 5'000'000'002;

// Asked of the journey at each call and not kept, so that the code after game.restart() does not
// use a reference from before it.
practice::SpecialMissions& missions(Journey& game) {
    return game.server().domain<practice::SpecialMissions>();
}

void openMissionTab(Journey& game) {
    game.tap("BTN_Goal");
    // The wait circle stays up while the client waits for the list. The tab is opened only once it
    // has gone, so that the rows are made from missions that have arrived.
    game.waitUntil([] { return !PopupManager::GetInst()->IsShowWaitCircle(); }, "the issued list");
    game.tap("Button_SpecialMission_");
    game.expect("Grid_SpecialMission_List_");
}

// The row's name ends in the mission's number. This waits for the row to appear, so a row that
// should be gone is checked with expectGone instead.
Node& rowOf(Journey& game, int64_t seq) {
    return game.expect("SpecialMissionItemData_" + std::to_string(seq));
}

TEST_P(Shots, SpecialMissionsListedAndClaimed) {
    Journey game(inLanguage());
    game.reachLobby();
    EXPECT_TRUE(SpecialMissionManager::Instance().bSpecialMissionEnable_);
    EXPECT_EQ(SpecialMissionManager::Instance().missions().size(), 4u);
    // A hand won at Baccarat counts for both Baccarat missions.
    missions(game).sawHand(game.server().session(),
                           {.game = GAME_TYPE::BACCARAT, .level = 1, .staked = 1'000, .net = 1'000});
    game.waitUntil(
        [] {
            const auto* wins = SpecialMissionManager::Instance().Get_SpecialMission(kBaccaratWins);
            return wins && wins->NowCount_ == 1;
        },
        "the hand counted");
    // The wait above looked only at the other mission. This one must have moved by the same single
    // hand.
    EXPECT_EQ(SpecialMissionManager::Instance().Get_SpecialMission(kBaccaratHands)->NowCount_, 1);
    // Sets the counts outright instead of playing on: 3 of 5 leaves one mission running, 10 of 10
    // finishes the other, so that the list shows both kinds of row.
    missions(game).setCount(game.server().session(), kBaccaratWins, 3);
    missions(game).setCount(game.server().session(), kBaccaratHands, 10);
    game.waitUntil(
        [] {
            const auto* done = SpecialMissionManager::Instance().Get_SpecialMission(kBaccaratHands);
            return done && done->Status_ == SPECIAL_MISSION_STATUS::SUCCEED;
        },
        "the finished mission");
    EXPECT_FALSE(game.sees("SpecialMissionEffect")) << "no banner in the lobby";
    openMissionTab(game);
    const ui::Layout running(rowOf(game, kBaccaratWins));
    EXPECT_EQ(game.text("SpecialMissionItemData_5000000002/Label_Count_"), "3 / 5");
    EXPECT_EQ(game.text("SpecialMissionItemData_5000000002/Label_Reward_"), tr(STRING_NUMBER::NOT_FINISH));
    EXPECT_NEAR(running.find<ui::Sprite>("Sprite_Rate_")->fillAmount(), 0.6, 1e-6);
    EXPECT_EQ(game.text("SpecialMissionItemData_5000000001/Label_Reward_"), tr(STRING_NUMBER::GET_REWARD));
    game.shot("special_missions");

    // A running mission's button asks nothing.
    game.tap(running.node("Sprite_Button_"));
    // A request that must not come cannot be waited for, so a wrong one is given half a second to
    // go out before the record is checked.
    game.wait(0.5);
    EXPECT_TRUE(game.sent<CS_REQ_SPECIAL_MISSION_REWARD>().empty());

    const practice::Account& account = game.server().session().account();
    const int64_t before = account.chips;
    game.tap(ui::Layout(rowOf(game, kBaccaratHands)).node("Sprite_Button_"));
    game.expectGone("SpecialMissionItemData_5000000001");
    EXPECT_EQ(game.sent<CS_REQ_SPECIAL_MISSION_REWARD>().back().MissionSeq_, kBaccaratHands);
    EXPECT_EQ(account.chips, before + 50'000);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, account.chips);
    // The figure on the top bar may lag behind the stored balance, so it is polled until it agrees
    // and not compared once.
    game.waitUntil([&] { return topBarChips(game) == account.chips; }, "the top bar's chips");
    // A claimed mission is dropped from the client's manager at once, not kept there as received.
    EXPECT_EQ(SpecialMissionManager::Instance().Get_SpecialMission(kBaccaratHands), nullptr);
    game.shot("special_mission_claimed", 0.6);
}

TEST_P(Shots, ASpecialMissionFinishedAtATableShowsItsBanner) {
    Journey game(inLanguage());
    game.reachLobby();
    game.enterTable(GAME_TYPE::BACCARAT);
    // Finished while the table is open, because the banner is not shown in the lobby.
    missions(game).setCount(game.server().session(), kBaccaratHands, 10);
    game.expect("SpecialMissionEffect");
    EXPECT_EQ(game.text("SpecialMissionEffect/Label_value_"), tr("SPECIAL_MISSION_TYPE_4"));
    EXPECT_EQ(game.text("SpecialMissionEffect/Label_Title_"), tr(STRING_NUMBER::FINISHED_SPECIAL_MISSION));
    game.shot("special_mission_banner", 0.6);
    // Nothing is tapped here: the banner has to go away by itself.
    game.expectGone("SpecialMissionEffect", 5);
}

TEST(SpecialMissionJourney, AClaimCutMidwayPaysOnce) {
    Journey game;
    game.reachLobby();
    practice::Account& account = game.server().session().account();
    missions(game).setCount(game.server().session(), kBaccaratHands, 10);
    openMissionTab(game);
    const int64_t before = account.chips;
    game.tap(ui::Layout(rowOf(game, kBaccaratHands)).node("Sprite_Button_"));
    // Restarted straight after the tap, without waiting for an answer, so the claim may or may not
    // have been paid. The test accepts either outcome, provided that status, chips and client
    // agree on it.
    game.restart();
    game.reachLobby();
    // The account is fetched anew after the restart. The reference from before it is not used
    // again; only the balance copied from it is.
    const practice::KeptSpecialMission* kept = missions(game).find(game.server().session().account(), kBaccaratHands);
    ASSERT_NE(kept, nullptr);
    const bool paid = kept->status == toInt(SPECIAL_MISSION_STATUS::RECEIVED);
    // A mission marked as received must have paid exactly 50,000 chips, and one still to be
    // claimed must have paid nothing.
    EXPECT_EQ(game.server().session().account().chips, before + (paid ? 50'000 : 0));
    const auto* held = SpecialMissionManager::Instance().Get_SpecialMission(kBaccaratHands);
    // After a new login even a paid mission is listed again, with its status as received, so null
    // would be wrong in both cases.
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->Status_, paid ? SPECIAL_MISSION_STATUS::RECEIVED : SPECIAL_MISSION_STATUS::SUCCEED);
}

TEST(SpecialMissionJourney, AClaimTheServerCannotPayIsRefusedAndStaysToClaim) {
    Journey game;
    game.reachLobby();
    practice::Account& account = game.server().session().account();
    missions(game).setCount(game.server().session(), kBaccaratHands, 10);
    openMissionTab(game);
    // A wallet so full that the mission's 50,000 chips do not fit.
    account.chips = std::numeric_limits<int64_t>::max() - 10;
    // Only the server's balance was changed, and the client has not been told. Its own figure is
    // therefore compared with what it showed before, not with the account.
    const int64_t shownBefore = UserInfoManager::Instance().Chip_;
    game.tap(ui::Layout(rowOf(game, kBaccaratHands)).node("Sprite_Button_"));
    game.waitUntil([&] { return !game.sent<CS_REQ_SPECIAL_MISSION_REWARD>().empty(); }, "the claim");
    // The wait above ends when the claim has been sent. This second leaves time for the refusal to
    // come back and for any wrong change to show.
    game.wait(1);
    EXPECT_EQ(account.chips, std::numeric_limits<int64_t>::max() - 10);
    // The status is still the one that allows a claim, so the finished mission is not lost by the
    // refusal.
    EXPECT_EQ(missions(game).find(account, kBaccaratHands)->status, toInt(SPECIAL_MISSION_STATUS::SUCCEED));
    EXPECT_EQ(UserInfoManager::Instance().Chip_, shownBefore) << "a refused claim leaves the balance";
    EXPECT_EQ(game.text("SpecialMissionItemData_5000000001/Label_Reward_"), tr(STRING_NUMBER::GET_REWARD));
}

}  // namespace
}  // namespace zelk::test
