// A visit to each table against the house as a player makes it: a round, a bonus at the table, the menu, the way out,
// the round in the lobby's history, and the way back in.

#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "journeys/baccarat_game.h"
#include "journeys/blackjack_game.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "lobby/etc/etc_records.h"
#include "practice_server/lobby/lobby.h"

namespace zelk::test {
namespace {

// A chip bonus that raises the balance by 50,000, as the lobby pays one at any table.
void payBonus(Journey& game, int64_t balance) {
    // This helper only sends the message and leaves the account's chips alone, so the caller
    // passes the balance shown now. With 998,000 the record carries 1,048,000.
    game.server().session().send(
        SC_RECEIVE_BONUS{.Reason_ = 1, .Data_ = {REWARD_TYPE::CHIP, 50'000, balance + 50'000}});
    game.expect(tr(STRING_NUMBER::BONUS_REASON_1), 3);
}

// The extra half second after the text has gone lets the table settle before the next tap on its
// menu.
void waitForTheBonusToGo(Journey& game) {
    game.waitUntil([&] { return !game.sees(tr(STRING_NUMBER::BONUS_REASON_1)); }, "the bonus gone", 10);
    game.wait(0.5);
}

// A table's number of two digits reads as one number beside the table's name.
void expectTableNumberOfTwoDigits() {
    // A failed ASSERT returns from this helper alone, before a missing digit is measured. Both
    // visits call it last, so no later step runs on after a failure.
    ASSERT_TRUE(ui::findVisible("TableNumber_1")) << "a table numbered from 10";
    const ScreenBox tens = widgetOnScreen("TableNumber_1");
    const ScreenBox ones = widgetOnScreen("TableNumber_2");
    // The gap runs from the right edge of the tens to the left edge of the ones: 100 and 103 give
    // 3 and pass, 100 and 104 give 4 and fail.
    EXPECT_LT(ones.min.x - tens.max.x, 4) << "the digits stand " << ones.min.x - tens.max.x << " apart";
}

void leave(Journey& game) {
    game.tap("BTN_Exit");
    game.tap("BTN_Lobby");
    game.reachLobby();
}

void leaveAndReadHistory(Journey& game, const std::string& tab, const std::string& name) {
    game.tap("BTN_Exit");
    game.shot(name + "_menu", 0.5);
    game.tap("BTN_Lobby");
    game.reachLobby();
    // The lobby may come up with its menu already open, so the button is tapped only when the
    // panel is not in sight.
    if (!game.sees("Panel_Menu_")) game.tap("BTN_Menu");
    game.tap("Button_History_");
    game.tap(tab);
    game.expect("Panel_History_/Row_00");
    game.shot(name + "_history", 0.5);
    // Checked after Row_00 has appeared; on a list not yet filled, a missing second row would
    // prove nothing.
    EXPECT_FALSE(game.sees("Panel_History_/Row_01")) << "one round was played";
    game.back();
    game.wait(0.5);
    if (game.sees("Panel_Menu_")) game.back();
}

TEST_P(Shots, BaccaratVisit) {
    BaccaratGame game({.shared = true}, inLanguage());
    game.bet("Banker", 2);
    game.deal(kBankerSevenToSix);
    game.finishRound();
    payBonus(game, BaccaratGame::play().OwnChip_);
    game.shot("baccarat_bonus", 0.6);
    waitForTheBonusToGo(game);
    leaveAndReadHistory(game, "Tap_BC", "baccarat");

    game.enterTable(GAME_TYPE::BACCARAT);
    game.waitUntil([] { return openTable<InGameManager>() && BaccaratGame::play().InGameFinishedSync_; }, "the table");
    game.shot("baccarat_return", 1.5);

    leave(game);
    const auto& tables = game.server().domain<practice::Lobby>().tables(GAME_TYPE::BACCARAT);
    // The lobby's usual way in may open a table below 10, so the first listed table with an index
    // of 10 or more is looked up and entered by a direct request.
    const auto numbered = std::ranges::find_if(tables, [](const practice::LobbyTable& row) { return row.index >= 10; });
    ASSERT_NE(numbered, tables.end());
    SendFunctions::Enter_Table_New(GAME_TYPE::BACCARAT, 1, numbered->roomType, numbered->index,
                                   toInt(numbered->openType), numbered->super6);
    game.waitUntil([] { return openTable<InGameManager>() && BaccaratGame::play().InGameFinishedSync_; }, "the table");
    game.wait(0.5);
    expectTableNumberOfTwoDigits();
}

TEST_P(Shots, BlackjackVisit) {
    BlackjackGame game(GAME_TYPE::BLACKJACK, inLanguage());
    game.bet(2);
    game.deal("Ts 9d", "Th 7c");
    game.act("BTN_Stand");
    game.finishRound();
    payBonus(game, UserInfoManager::Instance().BJ_Chip_());
    game.shot("blackjack_bonus", 0.6);
    waitForTheBonusToGo(game);
    leaveAndReadHistory(game, "Tap_BJ", "blackjack");

    game.enterTable(GAME_TYPE::BLACKJACK);
    // The order matters: table() dereferences the open table, so its presence is tested first.
    game.waitUntil([] { return openTable<BlackjackTable>() && BlackjackGame::table().isSynced(); }, "the table");
    game.shot("blackjack_return", 1.5);
    // No table is picked here, so the one that enterTable opens has to be numbered from 10 up
    // itself.
    expectTableNumberOfTwoDigits();
}

}  // namespace
}  // namespace zelk::test
