#include "games/common/protocol/table_routes.h"

#include "games/common/card_table.h"
#include "net/command.h"

namespace zelk {
namespace {

void receiveMissionReward(const SC_MISSION_REWARD& reward) {
    if (const auto table = openTable<CardTable>()) table->Receive_Mission_Reward(reward);
}

using Execute_SC_MISSION_REWARD = Command<SC_MISSION_REWARD, &receiveMissionReward>;

}  // namespace

RouteTable tableRoutes() {
    return routesOf<Execute_SC_MISSION_REWARD>();
}

}  // namespace zelk
