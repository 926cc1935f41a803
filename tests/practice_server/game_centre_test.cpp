#include "practice_server/minigames/game_centre.h"

#include <gtest/gtest.h>

#include "practice_server/core/server.h"

namespace zelk::practice {
namespace {

// Games are decided for as long as the server runs; what it keeps of them stays bounded, and its history tells the
// same newest games as before, older first, after the number asked for.
TEST(GameCentreServer, KeepsOnlyTheGamesThatAHistoryTells) {
    Server server({});
    GameCentre& centre = server.domain<GameCentre>();
    const int32_t first = centre.of(GC_GAME_TYPE::DART).game;
    constexpr int kDecided = 500;
    for (int game = 0; game < kDecided; ++game) centre.decide(GC_GAME_TYPE::DART);

    const CentreGame& dart = centre.of(GC_GAME_TYPE::DART);
    EXPECT_EQ(dart.decided.size(), size_t{DEFINE_VAL::GC_DART_MAX_HISTORY_COUNT});
    const int32_t last = first + kDecided - 1;
    struct Case {
        int32_t after;
        int32_t oldestTold;
    };
    for (const Case& asked : {Case{0, last - DEFINE_VAL::GC_DART_MAX_HISTORY_COUNT + 1}, Case{last - 10, last - 9}}) {
        SCOPED_TRACE(asked.after);
        const auto history = centre.history<SC_GC_DART_HISTORY>(GC_GAME_TYPE::DART, asked.after);
        for (size_t slot = 0; slot < history.History_.size(); ++slot) {
            const int32_t expected = asked.oldestTold + static_cast<int32_t>(slot);
            EXPECT_EQ(history.History_[slot].GameSeq_, expected <= last ? expected : 0) << slot;
        }
    }
}

}  // namespace
}  // namespace zelk::practice
