// Losing the connection in the whole game. The pump's own rules are in connection_test.cpp.

#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "journeys/baccarat_game.h"
#include "journeys/screen_boxes.h"
#include "net/login_request_list.h"
#include "net/web/www_manager.h"

namespace zelk::test {
namespace {

void dropAndRejoin(Journey& game) {
    const std::string account = UserInfoManager::Instance().UserID_;
    game.server().dropConnections();
    game.expect(tr(STRING_NUMBER::CUT_CONNECTION_WILLL_TRY), 16);
    game.tap("BTN_OK");
    game.wait(5);
    EXPECT_EQ(game.server().session().account().id, account);
    EXPECT_TRUE(LoginRequestList::Instance().empty());
    EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
}

TEST(Reconnect, InTheLobbyThePlayerCarriesOn) {
    Journey game;
    game.reachLobby();
    dropAndRejoin(game);
    EXPECT_EQ(scenes().current(), "Lobby");
}

TEST(Reconnect, ASeatThatWasLostLeadsToTheLobbyAndANewTable) {
    BaccaratGame game({});
    game.bet("Player");
    dropAndRejoin(game);
    EXPECT_EQ(scenes().current(), "Lobby");
    EXPECT_EQ(UserInfoManager::Instance().Chip_, game.serverChips());

    game.sitDown({});
    game.bet("Player");
    game.deal(kBankerSevenToSix);
}

// A lost connection brings the player back to the intro, whose toast of it passes over the hall between the tagline
// and the loading bar, clear of the bar, its words and the tip under it, on either screen shape.
TEST(Reconnect, TheIntrosNewsOfTheLostConnectionKeepsClearOfTheBar) {
    for (const engine::Screen shape : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        SCOPED_TRACE(fmt::format("{} x {}", shape.width, shape.height));
        Journey game({.screen = shape});
        game.reachLobby();
        WWWManager::Instance().tipArrived.emit("A tip long enough to take the whole of its line under the bar");
        game.server().dropConnections();
        // Coming back to the game finds the connection gone.
        game.pause(1);
        const std::string news = tr(STRING_NUMBER::CUT_CONNECTION_WILLL_TRY);
        game.expect(news);
        const Ref<ui::Label> tagline = ui::findText(tr("INTRO_TAGLINE"))->get<ui::Label>();
        const ScreenBox taglineBox =
            onScreen(tagline->node(), {tagline->textOrigin() - Vec2(0, tagline->textSize().y),
                                       tagline->textOrigin() + Vec2(tagline->textSize().x, 0)});
        std::vector<std::pair<std::string, ScreenBox>> clear{{"the bar", widgetOnScreen("Progress_")},
                                                             {"the tip", textOnScreen("Label_Tip_")},
                                                             {"the tagline", taglineBox},
                                                             {"the percentage", textOnScreen("Label_Percent_")}};
        for (const ScreenBox& toast : toastAsItRises(game, news)) {
            for (const auto& [part, box] : clear)
                EXPECT_FALSE(toast.overlaps(box)) << describe(toast) << " over " << part << " " << describe(box);
        }
    }
}

}  // namespace
}  // namespace zelk::test
