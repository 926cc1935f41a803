#include <gtest/gtest.h>

#include "foundation/enums/reward_type.h"
#include "foundation/user_info_manager.h"
#include "journeys/shots.h"
#include "lobby/lobby_event_receiver.h"
#include "minigames/game_center/game_center_manager.h"
#include "practice_server/core/server.h"
#include "practice_server/minigames/game_centre.h"

namespace zelk::test {
namespace {

using practice::GameCentre;

// The game centre hangs on the mascot's button, which shows while the mascot is on.
void openGameCenter(Journey& game) {
    game.reachLobby();
    const auto lobby = LobbyEventReceiver::GetInst();
    lobby->view().node("BTN_Girl_").setActive(true);
    game.tap("BTN_SubButton");
    game.tap("BTN_Girl_");
    game.expect("CenterLobby_");
}

[[maybe_unused]] GameCentre& centre(Journey& game) {
    return game.server().domain<GameCentre>();
}

[[maybe_unused]] int64_t chipsHeld(Journey& game) {
    return game.server().session().account().chips;
}

TEST_P(Shots, GameCentre) {
    Journey game(inLanguage());
    openGameCenter(game);
    game.shot("game_centre_choice");
    game.tap("BTN_Dart");
    game.expect("Panel_Dart_");
    game.shot("game_centre_dart");
    game.tap("Panel_Dart_/SP_Black_");
    game.tap("Panel_Dart_/BTN_Plus");
    game.tap("Panel_Dart_/BTN_Deal");
    game.wait(1);
    game.shot("game_centre_dart_bet");
}

}  // namespace
}  // namespace zelk::test
