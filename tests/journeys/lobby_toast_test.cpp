// Where the lobby's toasts pass.

#include <gtest/gtest.h>

#include "foundation/strings/string_manager.h"
#include "harness/journey.h"
#include "journeys/screen_boxes.h"

namespace zelk::test {
namespace {

// The back key's toast passes over the floor between the carousel and the dock, clear of the middle card's name and
// of the dock's buttons, on either screen shape.
TEST(LobbyToast, TheBackKeysToastKeepsClearOfTheCardsAndTheDock) {
    Journey game;
    game.reachLobby();
    const std::string toast = tr("PRESS_BACK_AGAIN_TO_QUIT");
    for (const engine::Screen shape : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        SCOPED_TRACE(shape.width);
        game.resize(shape);
        game.wait(0.5);
        const ScreenBox name = textOnScreen("BTN_Baccarat/Label_Caption");
        const ScreenBox shop = widgetOnScreen("Dock/BTN_Store");
        const ScreenBox mail = widgetOnScreen("Dock/BTN_Mail");
        game.back();
        game.expect(toast);
        for (const ScreenBox& box : toastAsItRises(game, toast)) {
            EXPECT_FALSE(box.overlaps(name)) << describe(box) << " over the card's name " << describe(name);
            EXPECT_FALSE(box.overlaps(shop)) << describe(box) << " over the shop " << describe(shop);
            EXPECT_FALSE(box.overlaps(mail)) << describe(box) << " over the mail " << describe(mail);
        }
        game.expectGone(toast);
        // Past the second press's time, so the next press only says it again.
        game.wait(2.1);
        EXPECT_FALSE(game.hasQuit());
    }
}

}  // namespace
}  // namespace zelk::test
