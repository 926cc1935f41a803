#include <gmock/gmock.h>

#include "foundation/app_settings.h"
#include "foundation/strings/string_manager.h"
#include "journeys/baccarat_game.h"
#include "journeys/shots.h"
#include "platform/gallery.h"

namespace zelk::test {
namespace {

void chooseInSettings(Journey& game, std::string_view tab) {
    game.tap("BTN_Setting");
    game.tap(tab);
    game.tap("Panel_Setting_/BTN_Close");
}

TEST(Settings, TheCardOpeningIsWhatABaccaratStartProposes) {
    Journey game;
    game.reachLobby();
    chooseInSettings(game, "Tab_Slide");

    game.restart();
    game.reachLobby();
    game.enterTable(GAME_TYPE::BACCARAT, Company::Alone);
    EXPECT_EQ(BaccaratGame::play().CARD_OPEN_TYPE_, CARD_OPEN_TYPE::SLIDE);

    NaviManagerManager::GetInst()->GotoLobby();
    game.reachLobby();
    chooseInSettings(game, "Tab_Auto");
    game.enterTable(GAME_TYPE::BACCARAT, Company::Alone);
    EXPECT_EQ(BaccaratGame::play().CARD_OPEN_TYPE_, CARD_OPEN_TYPE::AUTO);
}

// A game whose settings offer the debugging tab, where the camera is switched on.
JourneyOptions withDebugging(JourneyOptions options = {}) {
    options.configure = [](AppSettings& settings) { settings.debugLog = true; };
    return options;
}

// From the Baccarat table, while bets are taken.
void openDebugSettings(BaccaratGame& game) {
    game.reach(TABLE_STATE::TS_BETTING);
    game.tap("BTN_Exit");
    game.tap("BTN_Setting");
    game.tap("BTN_Debug");
}

// The scoreboard slides over the table from beneath the windows of the run, so the camera stands aside meanwhile.
TEST(Settings, TheCameraStandsAsideForTheScoreboard) {
    BaccaratGame game({}, withDebugging());
    openDebugSettings(game);
    game.tap("BTN_Camera");
    game.back();
    game.back();
    game.wait(0.5);
    ASSERT_TRUE(game.sees("BTN_ScreenShot"));

    game.tap("BTN_ScoreBoard");
    game.wait(0.1);
    EXPECT_FALSE(game.sees("BTN_ScreenShot"));
    game.wait(1);
    EXPECT_FALSE(game.sees("BTN_ScreenShot"));
    game.back();
    game.wait(1);
    EXPECT_TRUE(game.sees("BTN_ScreenShot"));
}

TEST_P(Shots, CameraAtATable) {
    BaccaratGame game({}, withDebugging(inLanguage()));
    openDebugSettings(game);
    game.shot("settings_at_table");

    game.tap("BTN_Camera");
    game.tap("BTN_ScreenShot");
    game.expect(tr("SCREENSHOT_SAVED"));
    game.shot("settings_camera");
    EXPECT_EQ(platform::gallery().pictures().size(), 1u);
}

}  // namespace
}  // namespace zelk::test
