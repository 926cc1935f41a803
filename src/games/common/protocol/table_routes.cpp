/*
 * Routes the mission reward notice to the open table, which gets it only if its game is one of the
 * three listed below.
 */
#include "games/common/protocol/table_routes.h"

#include "foundation/enums/game_type.h"
#include "games/common/card_table.h"
#include "net/command.h"

namespace zelk {
namespace {

// Only the Baccarat and Blackjack tables have these missions.
void receiveMissionReward(const SC_MISSION_REWARD& reward) {
    // With no table open, the notice is dropped.
    const auto table = openTable<CardTable>();
    if (!table) return;
    switch (table->game()) {
        case GAME_TYPE::BACCARAT:
        case GAME_TYPE::BLACKJACK:
        case GAME_TYPE::BLACKJACK_SOLO: return table->Receive_Mission_Reward(reward);
        // Any other game ignores the reward without an error.
        default: return;
    }
}

using Execute_SC_MISSION_REWARD = Command<SC_MISSION_REWARD, &receiveMissionReward>;

}  // namespace

RouteTable tableRoutes() {
    return routesOf<Execute_SC_MISSION_REWARD>();
}

}  // namespace zelk
