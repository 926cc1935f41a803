/*
 * Writes a minigame's result into the player's balances and has them redrawn. Both writers find
 * the field through balanceOf and call redrawMoney only after the write, so listeners read the new
 * value. The signal goes out in every scene, the lobby refresh only in the lobby.
 */
#include "minigames/minigame_money.h"

#include "foundation/app_signals.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/saturating.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"

namespace zelk::minigames {
namespace {

// Null means the kind is not handled. Points are reachable only with withPoints, so addToBalance
// can change them, while bookBalance returns false and redraws nothing.
int64_t* balanceOf(REWARD_TYPE kind, bool withPoints) {
    UserInfoManager& user = UserInfoManager::Instance();
    switch (kind) {
        case REWARD_TYPE::CHIP: return &user.Chip_;
        case REWARD_TYPE::CHIP_2: return &user.Chip2_;
        case REWARD_TYPE::GEM: return &user.Gem_;
        case REWARD_TYPE::ZELKPOINT: return withPoints ? &user.ZelkPoint_ : nullptr;
        default: return nullptr;
    }
}

}  // namespace

void redrawMoney() {
    appSignals().moneyChanged.emit();
    if (UserInfoManager::Instance().SCENE_INDEX_ != SCENE_INDEX::LOBBY) return;
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->RefreshUserInfo();
}

bool bookBalance(REWARD_TYPE kind, int64_t balance) {
    int64_t* held = balanceOf(kind, false);
    if (!held) return false;
    *held = balance;
    redrawMoney();
    return true;
}

bool addToBalance(REWARD_TYPE kind, int64_t amount) {
    int64_t* held = balanceOf(kind, true);
    if (!held) return false;
    *held = saturatingAdd(*held, amount);
    redrawMoney();
    return true;
}

}  // namespace zelk::minigames
