/*
 * Offers one press of the Android back key to a chain of takers and stops at the first: system
 * dialogs, registered handlers, sub-panels, the open table, and last the quit prompt of the lobby
 * and intro. Handlers sit in backKeyHandlers_, and one that returns false passes the press on.
 */
#include <algorithm>

#include "engine/core/world.h"
#include "foundation/enums/scene_index.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "net/active_table.h"
#include "net/packet_manager.h"
#include "platform/system_dialog.h"

namespace zelk {
namespace {

constexpr double kSecondPressSeconds = 2;

bool inLobbyOrIntro() {
    const SCENE_INDEX scene = UserInfoManager::Instance().SCENE_INDEX_;
    return scene == SCENE_INDEX::LOBBY || scene == SCENE_INDEX::INTRO;
}

}  // namespace

void PacketManager::Proc_Android_BackButton() {
    if (platform::systemDialogs().takeBackKey() || offerBackKey()) return;

    HideGameObjectManager& panels = HideGameObjectManager::Instance();
    if (panels.IsShowSubPanel_Android_BackButton()) {
        panels.Proc_Android_BackButton();
    } else if (const Ref<ActiveTable> table = openTable()) {
        table->onBackKey();
    } else if (inLobbyOrIntro()) {
        quitOnSecondPress();
    }
}

void PacketManager::claimBackKey(BackKeyClaim claim, const engine::Object& owner, std::function<bool()> handler) {
    std::erase_if(backKeyHandlers_, [](const BackKeyHandler& other) { return !other.owner.alive(); });
    // Keeps the list in ascending order of claim, so lower claims are asked first. An equal claim
    // goes behind the older ones and is asked after them.
    const auto place = std::ranges::upper_bound(backKeyHandlers_, claim, {}, &BackKeyHandler::claim);
    backKeyHandlers_.insert(place, {claim, owner.lifetime(), std::move(handler)});
}

bool PacketManager::offerBackKey() const {
    // Walks a copy, because a handler may register another and so change the list. The owner is
    // tested just before its call, as an earlier handler may have destroyed it.
    const auto snapshot = backKeyHandlers_;
    return std::ranges::any_of(snapshot,
                               [](const BackKeyHandler& handler) { return handler.owner.alive() && handler.take(); });
}

void PacketManager::quitOnSecondPress() {
    const double now = gameClock().realNow();
    // A press at 10.0 sets the limit to 12.0: a second at 11.9 quits, one at 12.0 only shows the
    // toast again.
    if (now < quitPressUntil_) {
        engine::world().quit();
        return;
    }
    quitPressUntil_ = now + kSecondPressSeconds;
    PopupManager::GetInst()->ShowToast(tr("PRESS_BACK_AGAIN_TO_QUIT"));
}

}  // namespace zelk
