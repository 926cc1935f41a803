// The harness itself: a journey's touch must be one that a player could have meant.

#include "harness/journey.h"

#include <gtest/gtest.h>

#include "app/options.h"
#include "foundation/const_functions.h"
#include "practice_server/core/server.h"
#include "practice_server/tables/shoe.h"
#include "support/playing_cards.h"

namespace zelk::test {
namespace {

// A run played from the command line shuffles the practice tables' shoes afresh, where a test's journey deals the
// same cards every time.
TEST(Journey, APlayedRunDealsAfreshAndATestTheSameEachTime) {
    const auto firstHand = [](const JourneyOptions& options) {
        practice::Server server({.seed = options.seed});
        practice::Shoe shoe(server.random(), 1);
        std::vector<PlayingCard> cards;
        for (int card = 0; card < 7; ++card) cards.push_back(shoe.draw());
        return textOf(cards);
    };
    EXPECT_NE(firstHand(playedOptions({})), firstHand(playedOptions({})));
    EXPECT_EQ(firstHand({}), firstHand({}));
}

TEST(Journey, ATouchLandsOnItsTargetNotOnAControlRoundIt) {
    Journey game;
    game.reachLobby();
    // The caption is a part of the card's button, which takes the touch: the caption is no target of its own.
    EXPECT_FALSE(game.tapIfFree("BTN_Baccarat/Label_Caption"));
    EXPECT_THROW(game.tap("BTN_Baccarat/Label_Caption"), JourneyFailure);
    // Its text names the button that shows it.
    game.tap("BACCARAT");
    game.expect("Label_Game_");
}

TEST(Journey, TheCarouselIsTurnedByHand) {
    Journey game;
    game.reachLobby();
    // From the middle card to one three places away, to its neighbour, and two places back.
    for (const GAME_TYPE table : {GAME_TYPE::HOLDEM, GAME_TYPE::BADUGI, GAME_TYPE::BACCARAT}) {
        game.openGame(table);
        EXPECT_EQ(game.text("Label_Game_"), ConstFunctions::GetGameName(table));
        game.back();
        game.expectGone("Label_Game_");
    }
}

}  // namespace
}  // namespace zelk::test
