#include "engine/core/scenes.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "harness/journey.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/navi_manager_manager.h"
#include "lobby/protocol/lobby_records.h"
#include "net/login_request_list.h"
#include "practice_server/core/server.h"

namespace zelk::test {
namespace {

// The lobby's own popups have all come up by then.
constexpr double kQuietSeconds = 1.2;
constexpr int kMostPopups = 12;

bool isDoorOpen() {
    return !NaviManagerManager::GetInst()->isDoorShowing();
}

bool isCovered() {
    return PopupManager::GetInst()->IsShowPopup() ||
           HideGameObjectManager::Instance().IsShowSubPanel_Android_BackButton();
}

}  // namespace

void Journey::reachLobby() {
    server().controls().rewrite<SC_RST_TUTORIAL_INFO>([](SC_RST_TUTORIAL_INFO& info) { info.NeedToShow_ = 0; });
    const auto& user = UserInfoManager::Instance();
    const auto needsLogin = [] { return NaviManagerManager::GetInst()->isLoginShowing(); };
    waitUntil([&] { return sees("BTN_Skip") || needsLogin() || user.LoginSucceed_; }, "the start");
    if (sees("BTN_Skip")) tap("BTN_Skip");
    waitUntil([&] { return needsLogin() || user.LoginSucceed_; }, "the login panel or a stored login");
    if (!user.LoginSucceed_) logInAsGuest();

    waitUntil(
        [&] { return user.SCENE_INDEX_ == SCENE_INDEX::LOBBY && isDoorOpen() && LoginRequestList::Instance().empty(); },
        "the lobby");
    for (int closed = 0; isCovered(); ++closed) {
        if (closed == kMostPopups) fail("the lobby's popups do not end");
        back();
        wait(kQuietSeconds);
    }
}

}  // namespace zelk::test
