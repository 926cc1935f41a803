/*
 * Plays the shout feature through its window, from the lobby to the line in the ticker, against
 * the practice server. The helpers open the window, type and press send; the popup that follows is
 * left to the test, which must close it before it goes on. The tests compare three views of one
 * shout: the request that was sent, the player's balance and daily count, and the text on screen.
 * Some set the client's state or send a server record directly, to reach a limit without playing
 * up to it.
 */
#include <gmock/gmock.h>

#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "journeys/shots.h"
#include "practice_server/core/server.h"
#include "social/panel_shout.h"
#include "social/protocol/shout_records.h"
#include "social/shout_manager.h"
#include "support/table_peer.h"
#include "ui/input.h"

namespace zelk::test {
namespace {

constexpr int64_t kChipPrice = 1'000'000;

// Needs the lobby reached first. The wait comes before the taps because the settings arrive from
// the server on their own time.
void openShout(Journey& game) {
    game.waitUntil([] { return Shout_Manager::Instance().IsUse() == 1; }, "the shout settings");
    game.tap("BTN_SubButton");
    game.tap("BTN_Shout");
    game.expect("Input_Text_");
}

std::string typed(Journey& game) {
    return game.expect("Input_Text_").getInChildren<ui::Input>()->text();
}

// Stops at whatever popup the send button brings, a confirmation or a refusal; nothing is
// confirmed here.
void shout(Journey& game, std::string_view text) {
    game.type("Input_Text_", text);
    game.tap("Panel_Shout_/BTN_Send");
}

TEST(ShoutJourney, AShoutIsPaidInChipsRunsInTheTickerAndAnotherWithinTenSecondsIsRefused) {
    Journey game;
    game.reachLobby();
    const int64_t chips = UserInfoManager::Instance().Chip_;
    openShout(game);
    EXPECT_THAT(game.text("Label_Send_"), testing::HasSubstr("(0/5)"));
    EXPECT_EQ(game.text("Label_Need_Chips_"),
              tr(STRING_NUMBER::NEED_CHIP_FOR_SHOUT,
                 "10 " + ConstFunctions::GetRewardTypeString(REWARD_TYPE::ZELKPOINT) + ", 1,000,000 " +
                     ConstFunctions::GetRewardTypeString(REWARD_TYPE::CHIP)));
    shout(game, "  Banker streak at table 3!  ");
    // The confirmation quotes the text with the two spaces at either end already trimmed.
    game.expect("Banker streak at table 3!");
    EXPECT_TRUE(game.sent<CS_REQ_USER_SHOUT2>().empty()) << "nothing goes before the confirmation";
    game.tap("BTN_OK");
    game.expect(tr(STRING_NUMBER::SHOUT_SUCCEED));
    ASSERT_EQ(game.sent<CS_REQ_USER_SHOUT2>().size(), 1u);
    EXPECT_EQ(std::string(game.sent<CS_REQ_USER_SHOUT2>()[0].Message_), "Banker streak at table 3!");
    EXPECT_EQ(game.sent<CS_REQ_USER_SHOUT2>()[0].UseRewardType_, REWARD_TYPE::CHIP);
    // The price shown names both moneys, but this shout was sent as a chip payment, so the chips
    // alone are checked.
    EXPECT_EQ(UserInfoManager::Instance().Chip_, chips - kChipPrice);
    game.tap("BTN_OK");
    EXPECT_EQ(game.text("Label_Line_"), UserInfoManager::Instance().UserNick_ + " : Banker streak at table 3!");
    EXPECT_THAT(game.text("Label_Send_"), testing::HasSubstr("(1/5)"));

    // Eight seconds fall inside the ten-second limit; the 2.2 more below bring the waits to 10.2,
    // just past it.
    game.wait(8);
    shout(game, "again");
    game.expect(tr(STRING_NUMBER::NEED_WAIT_SHOUT));
    game.tap("BTN_OK");
    game.wait(2.2);
    shout(game, "again");
    game.expect("again");
    game.tap("BTN_OK");
    game.waitUntil([&] { return game.sent<CS_REQ_USER_SHOUT2>().size() == 2; }, "the second shout");
}

// Each check refuses with one popup, in the order that the rules give.
TEST(ShoutJourney, TheCountThePriceAndTheTextAreCheckedBeforeTheConfirmation) {
    Journey game;
    game.reachLobby();
    openShout(game);
    // References, so the loop's writes reach the live settings and balance that the window checks.
    auto& settings = Shout_Manager::Instance().SC_RST_SHOUT_INFO_;
    auto& user = UserInfoManager::Instance();
    struct Case {
        int32_t madeToday;
        int64_t chips;
        std::string text;
        std::string popup;  // empty: nothing is said
        bool inputKept;
    };
    const std::string cost =
        tr(STRING_NUMBER::NEED_CHIP_FOR_SHOUT, "1,000,000 " + ConstFunctions::GetRewardTypeString(REWARD_TYPE::CHIP));
    // The first row breaks two rules at once, five shouts made and no chips, and the count's popup
    // shows that it is checked first. The second is one chip short, at 999,999. Blank text is
    // dropped silently and stays in the input, while the emoji is refused aloud and clears it.
    const Case cases[] = {
        {5, 0, "hello", tr(STRING_NUMBER::WORD_DAILY_USAGE_EXCEED_MAXIMUM), true},
        {0, kChipPrice - 1, "hello", cost, true},
        {0, kChipPrice, "    ", "", true},
        {0, kChipPrice, "good luck 🎉", tr(STRING_NUMBER::NOT_ALLOWED_CHARACTER), false},
    };
    for (const Case& c : cases) {
        settings.CurDailyUseCount_ = c.madeToday;
        user.Chip_ = c.chips;
        shout(game, c.text);
        if (!c.popup.empty()) {
            game.expect(c.popup);
            game.tap("BTN_OK");
        }
        // Gives a second popup time to appear, so that its absence means something.
        game.wait(0.3);
        EXPECT_FALSE(game.sees("BTN_OK")) << c.text;
        EXPECT_EQ(typed(game).empty(), !c.inputKept) << c.text;
    }
    EXPECT_TRUE(game.sent<CS_REQ_USER_SHOUT2>().empty());

    // The rows above changed the client's balance only; here the server's account is set to match,
    // so that the purchase can go through. The last row left the daily count at 0.
    user.Chip_ = kChipPrice;
    game.server().session().account().chips = kChipPrice;
    shout(game, std::string(70, 'x'));
    game.tap("BTN_OK");
    game.waitUntil([&] { return !game.sent<CS_REQ_USER_SHOUT2>().empty(); }, "the shout");
    // Of the 70 letters typed, 63 are sent.
    EXPECT_EQ(std::string(game.sent<CS_REQ_USER_SHOUT2>().back().Message_), std::string(63, 'x'));
    game.tap("BTN_OK");
    EXPECT_EQ(user.Chip_, 0) << "a balance equal to the price is enough";
}

TEST(ShoutJourney, AnotherPlayersShoutRunsInTheTickerAsWrittenAndTheLimitSetsTheCount) {
    Journey game;
    game.reachLobby();
    game.waitUntil([] { return Shout_Manager::Instance().IsUse() == 1; }, "the shout settings");
    // A second player on the same server, whose shout reaches this client as a broadcast.
    TablePeer other(game.server(), "seoul_tiger");
    other.send(CS_REQ_USER_SHOUT2{.Message_ = "[ff0000]<b>jackpot</b>", .UseRewardType_ = REWARD_TYPE::ZELKPOINT});
    ASSERT_EQ(other.next<SC_RST_USER_SHOUT>().CurDailyUseCount_, 1) << "the shouter's own count";
    other.dropOut();
    game.waitUntil([&] { return game.text("Label_Line_").starts_with("seoul_tiger"); }, "the ticker");
    // The colour and bold tags stay in the text as plain characters.
    EXPECT_EQ(game.text("Label_Line_"), "seoul_tiger : [ff0000]<b>jackpot</b>");
    EXPECT_FALSE(game.sees("BTN_OK")) << "only the shouter is told of his success";
    EXPECT_EQ(Shout_Manager::Instance().SC_RST_SHOUT_INFO_.CurDailyUseCount_, 0) << "the receiver's own count";

    // Result 2 moves the count from 0 to the full 5, though this player has sent no shout.
    SC_RST_USER_SHOUT limit{.Result_ = 2};
    game.server().session().send(limit);
    game.expect(tr(STRING_NUMBER::WORD_DAILY_USAGE_EXCEED_MAXIMUM));
    EXPECT_EQ(Shout_Manager::Instance().SC_RST_SHOUT_INFO_.CurDailyUseCount_, 5);
}

TEST_P(Shots, ShoutWindow) {
    Journey game(inLanguage());
    game.reachLobby();
    openShout(game);
    game.type("Input_Text_",
              GetParam() == LANGUAGE_TYPE::KOREAN ? "바카라 3번 테이블 뱅커 연승 중!" : "Banker streak!");
    game.shot("shout");
    game.tap("Panel_Shout_/BTN_Send");
    // The first OK confirms the shout, the second closes the news of its success.
    game.tap("BTN_OK");
    game.tap("BTN_OK");
    game.tap("Panel_Shout_/BTN_Close");
    game.shot("shout_ticker", 3);
    game.resize({1024, 768});
    game.shot("shout_ticker_4x3", 0.2);
    game.tap("BTN_Rank");
    game.shot("shout_ticker_over_window", 0.5);
}

}  // namespace
}  // namespace zelk::test
