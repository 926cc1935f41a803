#include <gtest/gtest.h>

#include "games/holdem/in_game_manager_hd.h"
#include "games/holdem/protocol/holdem_records.h"
#include "games/holdem/view/holdem_dialogs.h"
#include "games/holdem/view/in_game_controls_hd.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "journeys/shots.h"
#include "practice_server/tables/holdem/holdem_table.h"

namespace zelk::test {
namespace {

using enum HD_TABLE_STATE;

// A journey at a Hold'em table of the first room, beside robots.
class HoldemGame : public Journey {
public:
    explicit HoldemGame(JourneyOptions options = {}) : Journey(std::move(options)) {
        reachLobby();
        enterTable(GAME_TYPE::HOLDEM);
        waitUntil([] { return openTable<InGameManager_HD>() && play().InGameFinishedSync_; }, "the table");
    }

    static InGameManager_HD& table() { return *openTable<InGameManager_HD>(); }
    static PlayManager_HD& play() { return table().play(); }
    static int own() { return table().ownSeatIndex(); }

    // Taps the first free seat and waits for the buy-in dialog.
    void sitDown() {
        for (int place = 0; place < PlayManager_HD::kSeatCount; ++place) {
            if (tapIfFree(fmt::format("SeatButton_{}/Sprite_SeatButton_", place))) break;
        }
        waitUntil([] { return own() >= 0; }, "the own seat");
        expect("Panel_BuyInfo_HD_/BTN_Ok");
    }
    void buyIn() {
        tap("Panel_BuyInfo_HD_/BTN_Ok");
        waitUntil([] { return play().Get_MyCurChip() > 0; }, "the chips at the table");
    }
    // Until the own turn, or the result.
    void reachOwnTurn(double patience = 90) {
        waitUntil([] { return table().InGameControls_HD_->isActionShown() || play().HD_TABLE_STATE_ == RESULT; },
                  "the own turn", patience);
    }
    bool answerTurn() {
        for (const char* action : {"Button_1", "Button_2", "Button_0"}) {
            if (tapIfFree(action)) return true;
        }
        return false;
    }
};

TEST(HoldemJourney, APlayerSitsDownBuysInAndPlaysAHandByTaps) {
    HoldemGame game;
    game.sitDown();
    game.buyIn();
    EXPECT_EQ(game.sent<CS_HD_BUYIN>().size(), 1U);
    int turns = 0;
    for (;;) {
        game.reachOwnTurn();
        if (HoldemGame::play().HD_TABLE_STATE_ == RESULT) break;
        game.wait(0.5);
        ASSERT_TRUE(game.answerTurn()) << "no action on offer";
        ++turns;
        game.waitUntil([] { return !HoldemGame::table().OwnTurn_ || HoldemGame::play().HD_TABLE_STATE_ == RESULT; },
                       "the turn to pass", 20);
        if (turns > 12) break;
    }
    EXPECT_GT(turns, 0);
    EXPECT_FALSE(game.sent<CS_HD_BET>().empty());
}

TEST_P(Shots, Holdem) {
    HoldemGame game(inLanguage());
    game.shot("holdem_seats", 0.6);
    game.sitDown();
    game.shot("holdem_buyin", 0.6);
    game.buyIn();
    game.reachOwnTurn();
    game.shot("holdem_turn", 0.8);
    for (int turns = 0; turns < 20 && HoldemGame::play().HD_TABLE_STATE_ != RESULT; ++turns) {
        game.answerTurn();
        game.reachOwnTurn();
        if (HoldemGame::play().CommunityCard_.size() >= 3) {
            game.shot("holdem_flop", 0.6);
            break;
        }
    }
}

}  // namespace
}  // namespace zelk::test
