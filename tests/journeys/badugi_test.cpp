#include <gtest/gtest.h>

#include "games/badugi/in_game_manager_bd.h"
#include "games/badugi/protocol/badugi_records.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "journeys/shots.h"

namespace zelk::test {
namespace {

using enum BD_TABLE_STATE;

// A journey at a Badugi table of the first room, beside robots.
class BadugiGame : public Journey {
public:
    explicit BadugiGame(JourneyOptions options = {}) : Journey(std::move(options)) {
        reachLobby();
        enterTable(GAME_TYPE::BADUGI);
        waitUntil([] { return openTable<InGameManager_BD>() && play().InGameFinishedSync_; }, "the table");
    }

    static PlayManager_BD& play() { return openTable<InGameManager_BD>()->play(); }
    static int own() { return play().MySeatIndex_; }
    static bool ownTurn() {
        const BD_TABLE_STATE state = play().state();
        const bool betting = state == BETTING_EARLY || state == BETTING_MORNING || state == BETTING_AFTERNOON ||
                             state == BETTING_EVENING;
        return betting && play().Cur_Act_Index_ == own() && play().GetPlayState(own()) == BD_PLAY_STATE::BET;
    }

    void reachOwnHand() {
        waitUntil([] { return play().isGamePlay(own()) && play().GetUserInfo(own()).CardCount() == 4; },
                  "the own four cards", 60);
    }
    // Answers each own turn with what costs least, until the hand ends; returns the turns answered.
    int playToTheEnd(const std::function<void()>& atFirstTurn = {}) {
        int turns = 0;
        for (;;) {
            waitUntil([] { return play().state() == RESULT || ownTurn(); }, "the own turn or the result", 120);
            if (play().state() == RESULT) return turns;
            expect("Action_");
            wait(0.8);
            if (turns == 0 && atFirstTurn) atFirstTurn();
            bool answered = false;
            for (const char* action : {"2_Button_Check", "4_Button_Call", "3_Button_Call", "1_Button_Die"}) {
                if ((answered = tapIfFree(action))) break;
            }
            EXPECT_TRUE(answered) << "no action on offer";
            if (!answered) return turns;
            ++turns;
            waitUntil([] { return !ownTurn() || play().state() == RESULT; }, "the turn to pass", 20);
        }
    }
};

TEST(BadugiJourney, APlayerSitsBesideRobotsAndPlaysAHandByTapsToItsResult) {
    BadugiGame game;
    EXPECT_TRUE(game.sees("Seat_2"));
    game.reachOwnHand();
    EXPECT_EQ(BadugiGame::play().GetUserInfo(BadugiGame::own()).CardCount(), 4);
    const int turns = game.playToTheEnd();
    EXPECT_GT(turns, 0);
    const auto bets = game.sent<CS_BD_BET>();
    EXPECT_EQ(bets.size(), static_cast<size_t>(turns));
    // The result is acknowledged once it has been shown, and the next hand follows.
    game.waitUntil([&] { return !game.sent<CS_BD_FINISH_ANI>().empty(); }, "the result to be acknowledged", 20);
}

TEST_P(Shots, Badugi) {
    BadugiGame game(inLanguage());
    game.reachOwnHand();
    game.shot("badugi_deal", 1.5);
    game.playToTheEnd([&] { game.shot("badugi_action_bar", 0.2); });
    game.shot("badugi_result", 1);
}

}  // namespace
}  // namespace zelk::test
