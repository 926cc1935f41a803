#include <fmt/format.h>

#include "stress/lobby_walks.h"
#include "stress/monkey.h"
#include "stress/stress.h"
#include "stress/way_home.h"

namespace zelk::test {
namespace {

constexpr int kGesturesPerEpisode = 500;

TEST_P(Stress, RandomGesturesLeaveAWayBackToTheLobby) {
    const int total = amount(150, 20'000);
    int done = 0;
    int inPlace = 0;

    const auto play = [&](Journey& game) {
        Monkey monkey(game, random_);
        const auto story = [&] { return monkey.story(); };
        const int end = std::min(total, done + kGesturesPerEpisode);
        for (; done < end && !game.hasQuit(); ++done) {
            inPlace += isInPlace(game);
            monkey.act();
            if (reportErrors(story)) return;
        }
        SCOPED_TRACE(story());
        ASSERT_NO_THROW(returnToLobby(game));
        // Nothing unseen swallows touches.
        ASSERT_NO_THROW(game.openGame(GAME_TYPE::BACCARAT));
        reportErrors(story);
    };
    playEpisodes(total, [&] { return done; }, [](Journey&) {}, play);
    fmt::print("{} gestures, {} of them in the place itself\n", done, inPlace);
}

// The family's windows and the dialogs within them, reached by their own buttons, each leave a way back.
TEST(FamilyWindowsStress, EveryButtonLeavesAWayBackToTheLobby) {
    EXPECT_NO_THROW(walkFromLobby("FamilyButton_", Stress::amount(1, 3), [](const std::string&, const Outing&) {}));
    Stress::reportErrors([] { return "the family's windows"; });
}

}  // namespace
}  // namespace zelk::test
