#include <gtest/gtest.h>

#include "foundation/user_info_manager.h"
#include "journeys/shots.h"
#include "practice_server/core/server.h"
#include "practice_server/minigames/tickets.h"

namespace zelk::test {
namespace {

practice::Tickets& tickets(Journey& game) {
    return game.server().domain<practice::Tickets>();
}

TEST_P(Shots, Ladder) {
    Journey game(inLanguage());
    game.reachLobby();
    game.tap("BTN_SubButton");
    game.tap("BTN_Event_Ladder_");
    game.expect("Panel_Ladder_");
    game.shot("ladder_open");
    game.tap("Number_Sprite_1");
    tickets(game).stackedLadderWin = 2;
    game.tap("BTN_Start");
    game.wait(1.5);
    game.shot("ladder_walking", 0);
    game.wait(6);
    game.shot("ladder_won", 0);
}

TEST_P(Shots, LotteryAndLuckyTickets) {
    Journey game(inLanguage());
    game.reachLobby();
    game.tap("BTN_SubButton");
    game.tap("BTN_Lottery_");
    game.expect("Panel_Lottery_Ticket_");
    game.shot("lottery_open");
    game.tap("Button_Use_");
    game.expect("BTN_ScratchShow");
    game.shot("lottery_used");
    game.tap("BTN_ScratchShow");
    game.wait(1);
    game.drag("Scratch_1", {120, 0}, 0.3);
    game.shot("lottery_scratching", 0);
    game.back();
    game.wait(1);
    game.tap("BTN_LuckyTicket_");
    game.expect("Panel_LuckyTicket_");
    game.shot("lucky_open");
    game.tap("BTN_Use");
    game.wait(0.3);
    game.shot("lucky_reward", 0);
}

}  // namespace
}  // namespace zelk::test
