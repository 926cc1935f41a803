/*
 * Keeps the mascot event's state as the server reports it and passes changes on to the lobby. Both
 * handlers update the state first and touch the lobby's views only while the lobby is the current
 * scene, so news that arrives during a game is kept for later.
 */
#include "minigames/girl_manager_etc.h"

#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "minigames/panel_girl.h"

namespace zelk {
namespace {

constexpr int kRewardScale = 2;
constexpr int kRewardMove = 300;

// The scene index alone is not enough: Receive_Girl_Info uses the lobby's receiver without a null
// test, so it must be loaded as well.
bool inLobby() {
    return UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY && LobbyEventReceiver::IsLoaded();
}

}  // namespace

void GirlManager_ETC::Receive_Girl_Info(const SC_RST_GIRL_INFO& info) {
    SC_RST_GIRL_INFO_ = info;
    if (inLobby()) LobbyEventReceiver::GetInst()->CheckGirl();
}

void GirlManager_ETC::Receive_Girl_Bonus(const SC_RST_GIRL_BONUS& reply) {
    for (const REWARD_INFO& reward : reply.Reward_List_) {
        // A zero type marks an empty slot, which is neither shown nor counted.
        if (reward.RewardType_ == REWARD_TYPE{}) continue;
        PopupManager::GetInst()->ShowReward_Mail(tr(STRING_NUMBER::WORD_ONDRA_REWARD), reward.RewardType_,
                                                 reward.RewardValue_, {}, kRewardScale, kRewardMove);
        // Any count above 0 makes isTodayBonus false, so this must come before the panel is told
        // to redraw.
        ++SC_RST_GIRL_INFO_.TodayBonus_;
    }
    if (!inLobby()) return;
    if (const auto panel = ifOpen<Panel_Girl>()) panel->TodayBonus();
}

}  // namespace zelk
