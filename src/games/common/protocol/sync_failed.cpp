#include "games/common/protocol/sync_failed.h"

#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "games/baccarat/protocol/baccarat_records.h"
#include "lobby/navi_manager_manager.h"
#include "net/command.h"

namespace zelk {
namespace {

// Go-Stop too: a table that cannot be synchronised again has no seat for the player, and nothing else would lead him
// away from it.
bool leavesOnFailedSync(SCENE_INDEX scene) {
    switch (scene) {
        case SCENE_INDEX::INGAME_BACCARAT:
        case SCENE_INDEX::INGAME_BLACKJACK:
        case SCENE_INDEX::INGAME_BLACKJACK_SOLO:
        case SCENE_INDEX::INGAME_POKER:
        case SCENE_INDEX::INGAME_BADUGI:
        case SCENE_INDEX::INGAME_HOLDEM:
        case SCENE_INDEX::INGAME_GOSTOP: return true;
        default: return false;
    }
}

void returnToLobby() {
    if (!leavesOnFailedSync(UserInfoManager::Instance().SCENE_INDEX_)) return;
    PopupManager::GetInst()->OnOffWaitCircle(false);
    NaviManagerManager::GetInst()->GotoLobby();
}

using Execute_SC_RST_SYNC_FAILED = Command<SC_RST_SYNC_FAILED, &returnToLobby>;

}  // namespace

RouteTable syncFailedRoutes() {
    return routesOf<Execute_SC_RST_SYNC_FAILED>();
}

}  // namespace zelk
