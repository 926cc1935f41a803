#include <gtest/gtest.h>

#include "journeys/shots.h"

namespace zelk::test {
namespace {

TEST_P(Shots, Lobby) {
    Journey game(inLanguage());
    game.logInAsGuest();
    game.shot("door", 0.1);
    game.reachLobby();
    game.shot("lobby");
    game.tap("BTN_SubButton");
    game.shot("lobby_more");
}

}  // namespace
}  // namespace zelk::test
