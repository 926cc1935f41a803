// A new player's first minutes, with the server's notice and tour switched on.

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "harness/journey.h"
#include "practice_server/lobby/rooms.h"
#include "ui/inspect.h"
#include "ui/widget.h"

namespace zelk::test {
namespace {

class Newcomer : public Journey {
public:
    explicit Newcomer(std::optional<CLIENT_TYPE> edition = {}) : Journey({.edition = edition, .announcements = true}) {
        reachLobby();
        tap("BTN_NoticeOK");
    }

    void skipTour() {
        tap("BTN_Tuto_Skip");
        expectPeace(6);
    }

    // Nothing comes up unasked for that long.
    void expectPeace(double seconds) {
        constexpr double kGlance = 0.5;
        for (double waited = 0; waited < seconds; waited += kGlance) {
            wait(kGlance);
            ASSERT_FALSE(sees(tr("NOT_AVAILABLE_YET")) || PopupManager::GetInst()->IsShowPopup()) << tree();
            ASSERT_FALSE(waited > 0 && sees("Panel_Tutorial_NEW_"));
        }
    }
};

TEST(FirstVisit, TheBalanceShowsEveryDigitAndOpensEveryRoom) {
    Newcomer game;
    game.skipTour();
    EXPECT_EQ(game.text("Label_Money"), "5,500,000");
    for (int type = 0; type <= toInt(GAME_TYPE::GOSTOP); ++type) {
        EXPECT_LT(practice::leastMoney(static_cast<GAME_TYPE>(type), practice::kRoomCount),
                  UserInfoManager::Instance().Chip_);
    }
}

TEST(FirstVisit, TheTourWaitsForAPlayerWhoGoesStraightToATable) {
    Newcomer game;
    game.openGame(GAME_TYPE::BACCARAT);
    game.expectPeace(5);
    game.back();

    game.enterTable(GAME_TYPE::BACCARAT);
    game.expectPeace(10);
    game.tap("BTN_Exit");
    game.tap("BTN_Lobby");
    // The first table brings the shop's first-purchase offer, which waits until the newcomer has had the tour.
    game.expect("Panel_Tutorial_NEW_", 5);
    EXPECT_FALSE(game.sees("Panel_First_Purchase_PoUp_"));
    game.tap("BTN_Tuto_Skip");
    game.expect("Panel_First_Purchase_PoUp_/Root_BG_", 10);
    game.tap("Panel_First_Purchase_PoUp_/BTN_Close");
    game.expectPeace(3);
}

// What pulses within a part that the tour lights, such as the sparkle on the player's block, moves neither the light
// nor the dusk round it: every step's light stands where it stood as it came to rest.
TEST(FirstVisit, TheToursLightStandsStillWhilePartsOfWhatItLightsPulse) {
    Newcomer game;
    game.expect("Panel_Tutorial_NEW_", 5);
    for (int step = 1; game.sees("Panel_Tutorial_NEW_"); ++step) {
        game.wait(0.5);
        const Node& hole = game.expect("Hole");
        const auto place = [&hole] { return std::pair(Vec2(hole.position()), hole.get<ui::Widget>()->size()); };
        const auto rest = place();
        // Two of the sparkle's pulses, a frame at a time.
        for (int frame = 0; frame < 100; ++frame) {
            game.step();
            ASSERT_TRUE(place() == rest) << "step " << step << ", frame " << frame;
        }
        game.tap("BTN_Tuto_Next");
    }
}

// The light stands still only while nothing shown changes: as the window takes another shape, it follows its part.
TEST(FirstVisit, TheToursLightFollowsItsPartAsTheWindowChangesShape) {
    Newcomer game;
    game.expect("Panel_Tutorial_NEW_", 5);
    game.tap("BTN_Tuto_Next");
    game.tap("BTN_Tuto_Next");
    game.wait(0.5);
    const auto offset = [&game] {
        return ui::screenPosition(game.expect("Hole")) - ui::screenPosition(game.expect("MoneyBlock"));
    };
    const Vec2 lit = ui::screenPosition(game.expect("Hole"));
    EXPECT_LT(glm::length(offset()), 6.0f);
    game.resize({1024, 768});
    game.wait(0.5);
    EXPECT_GT(glm::length(ui::screenPosition(game.expect("Hole")) - lit), 20.0f) << "the part moved";
    EXPECT_LT(glm::length(offset()), 6.0f);
}

// Through the tour's dusk the hall shows at a quarter of its light, and the chosen card's halo pulses in half as many
// steps; where the tour lights the game cards, and once it is over, in as many as ever.
TEST(FirstVisit, TheHallsHaloStepsHalfAsOftenUnderTheToursDusk) {
    Newcomer game;
    game.expect("Panel_Tutorial_NEW_", 5);
    gameClock().setPacesAmbience(true);
    const auto stepsInTwoSeconds = [&game] {
        const Node& halo = *game.expect("TapSelect_Glow").children().front();
        int steps = 0;
        for (int frame = 0; frame < 120; ++frame) {
            const float before = halo.worldAlpha();
            game.step();
            if (halo.worldAlpha() != before) ++steps;
        }
        return steps;
    };
    const int dimmed = stepsInTwoSeconds();
    for (int step = 0; step < 3; ++step) game.tap("BTN_Tuto_Next");
    game.expect(tr("TUTORIAL_GAMES"));
    game.wait(0.5);
    const int lit = stepsInTwoSeconds();
    game.tap("BTN_Tuto_Skip");
    game.wait(1);
    const int after = stepsInTwoSeconds();
    gameClock().setPacesAmbience(false);
    EXPECT_NEAR(dimmed, 10, 1);
    EXPECT_NEAR(lit, 20, 1);
    EXPECT_NEAR(after, 20, 1);
}

TEST(FirstVisit, TheTourWaitsBehindAWebPage) {
    Newcomer game;
    game.tap("BTN_SubButton");
    game.tap("BTN_WriteBoard");
    game.expectPeace(5);
    game.tap("BTN_BrowserClose");
    game.expect("Panel_Tutorial_NEW_", 5);
}

// After the tour, the settings and logging out bring up nothing that was not asked for.
TEST(FirstVisit, TheSettingsAndLoggingOutRaiseNothingUnasked) {
    Newcomer game;
    game.skipTour();
    game.tap("BTN_Setting");
    game.expectPeace(1);

    game.tap("BTN_LogOut");
    game.tap("BTN_OK");
    game.expect("BTN_Guest_");
    game.expectPeace(1);
}

TEST(FirstVisit, AsiaHasNoLossLimitBehindMoreEither) {
    Newcomer game(CLIENT_TYPE::ASIA);
    game.tap("BTN_SubButton");
    game.expect("BTN_ShowTutorial");
    EXPECT_FALSE(game.sees("BTN_LossLimit"));
}

}  // namespace
}  // namespace zelk::test
