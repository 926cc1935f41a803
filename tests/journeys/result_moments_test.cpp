#include <gmock/gmock.h>

#include "games/baccarat/in_game_manager.h"
#include "journeys/baccarat_game.h"
#include "journeys/blackjack_game.h"

namespace zelk::test {
namespace {

// Whether a node of that name below the table has been in sight on any frame since.
class Sighting {
public:
    Sighting(Journey& game, std::function<Ref<Node>()> find) : game_(game), find_(std::move(find)) {
        game_.afterEachFrame = [this] {
            const Ref<Node> node = find_();
            seen = seen || (node && node->activeInHierarchy() && node->worldAlpha() > 0);
        };
    }
    ~Sighting() { game_.afterEachFrame = {}; }

    bool seen = false;

private:
    Journey& game_;
    std::function<Ref<Node>()> find_;
};

TEST(ResultWindow, BaccaratOpensItOnlyForARoundThePlayerBetOn) {
    BaccaratGame game({.shared = true});
    Sighting window(game, [] { return openTable<InGameManager>()->node().find("Panel_Result_"); });
    game.reach(TABLE_STATE::TS_RESULT);
    game.finishRound();
    EXPECT_FALSE(window.seen);

    game.bet("Player");
    game.deal(kBankerSevenToSix);
    game.finishRound();
    EXPECT_TRUE(window.seen);
}

TEST(ResultWindow, SharedBlackjackOpensItOnlyForARoundThePlayerBetOn) {
    BlackjackGame game(GAME_TYPE::BLACKJACK);
    Sighting window(game, [] { return BlackjackGame::table().node().find("Panel_Result_BJ_"); });
    game.bet();
    game.tap("BTN_Pass");
    game.finishRound();
    EXPECT_FALSE(window.seen);

    game.bet();
    game.deal("Ts Td", "Th 8c");
    game.act("BTN_Stand");
    game.finishRound();
    EXPECT_TRUE(window.seen);
}

}  // namespace
}  // namespace zelk::test
