// The harness itself: a journey's touch must be one that a player could have meant.

#include "harness/journey.h"

#include <gtest/gtest.h>

#include "foundation/const_functions.h"

namespace zelk::test {
namespace {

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
