// The win-streak missions that the Baccarat and Blackjack tables push.

#include "events/panel_collection_mission.h"
#include "events/protocol/streak_mission_records.h"
#include "foundation/enums/scene_index.h"
#include "foundation/user_info_manager.h"
#include "games/common/card_table.h"
#include "net/command.h"

namespace zelk {
namespace {

// Passes the streak record on to the open table's mission panel. It is not kept, so a record that
// arrives in a scene other than these three is dropped.
void receiveStreaks(const SC_CUR_MISSION_DATA& record) {
    switch (UserInfoManager::Instance().SCENE_INDEX_) {
        case SCENE_INDEX::INGAME_BACCARAT:
        case SCENE_INDEX::INGAME_BLACKJACK:
        case SCENE_INDEX::INGAME_BLACKJACK_SOLO: break;
        default: return;
    }
    // The scene index can name a table while none is open; the record is then dropped as well.
    if (const auto table = openTable<CardTable>()) table->Panel_CollectionMission_->Refresh_ContinuousWins(record);
}

using Execute_SC_CUR_MISSION_DATA = Command<SC_CUR_MISSION_DATA, &receiveStreaks>;

}  // namespace

RouteTable streakMissionRoutes() {
    return routesOf<Execute_SC_CUR_MISSION_DATA>();
}

}  // namespace zelk
