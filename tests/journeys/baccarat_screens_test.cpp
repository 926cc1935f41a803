/*
 * Plays one round while the screen changes shape between its steps, taking pictures on the way.
 * The table starts by opening cards itself and is switched to sliding during betting, so the taps
 * and the drag that follow depend on that choice.
 */
#include "journeys/baccarat_game.h"
#include "journeys/shots.h"

namespace zelk::test {
namespace {

TEST_P(Shots, BaccaratOnOtherScreens) {
    BaccaratGame game({.openType = CARD_OPEN_TYPE::AUTO}, inLanguage());
    game.reach(TABLE_STATE::TS_BETTING);
    game.wait(1);
    game.tap("Button_ChangeOpen_");
    game.tap("BTN_Slide");
    game.expect("Chosen_1");
    game.back();
    game.wait(0.6);

    game.resize({1024, 768});
    game.bet("Player", 2);
    game.shot("baccarat_betting_4x3");
    game.deal(kSixCards);
    game.tap("Button_Open_1_");
    game.tap("Button_Open_2_");
    game.reach(TABLE_STATE::TS_SQUEEZE_PLAYER_SECOND);
    game.expect("Button_Open_1_");

    game.resize({1600, 720});
    game.wait(0.3);
    // Taken after the resize, as the centre's pixels depend on the screen's size.
    const Vec2 centre = engine::screen().toScreen(Vec2(0));
    game.press(centre);
    game.moveTo(centre + Vec2(110, 0), 0.4);
    game.shot("baccarat_third_card_20x9");
    // The same press goes on from 110 to 260 pixels, which must open the card without its button.
    game.moveTo(centre + Vec2(260, 0), 0.4);
    game.release();
    EXPECT_FALSE(game.sees("Button_Open_1_")) << "the slide has opened the card";

    game.reach(TABLE_STATE::TS_RESULT);
    game.resize({1024, 768});
    game.shot("baccarat_cards_4x3");
    game.waitUntil([&] { return game.sees("Banner"); }, "the winner's banner");
    game.shot("baccarat_winner_4x3", 0.6);
}

}  // namespace
}  // namespace zelk::test
