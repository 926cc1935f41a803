#include "engine/core/scenes.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "harness/journey.h"
#include "lobby/carousel/panel_game_select_new.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/navi_manager_manager.h"
#include "net/login_request_list.h"

namespace zelk::test {
namespace {

// The lobby's own popups have all come up by then.
constexpr double kQuietSeconds = 1.2;
constexpr double kEnterSeconds = 10;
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
    const auto& user = UserInfoManager::Instance();
    const auto needsLogin = [] { return NaviManagerManager::GetInst()->isLoginShowing(); };
    waitUntil([&] { return sees("BTN_Skip") || needsLogin() || user.LoginSucceed_; }, "the start");
    if (sees("BTN_Skip")) tap("BTN_Skip");
    waitUntil([&] { return needsLogin() || user.LoginSucceed_; }, "the login panel or a stored login");
    if (!user.LoginSucceed_) logInAsGuest();

    waitUntil(
        [&] { return user.SCENE_INDEX_ == SCENE_INDEX::LOBBY && isDoorOpen() && LoginRequestList::Instance().empty(); },
        "the lobby");
    if (options_.announcements) return;
    for (int closed = 0; isCovered(); ++closed) {
        if (closed == kMostPopups) fail("the lobby's popups do not end");
        back();
        wait(kQuietSeconds);
    }
}

void Journey::openGame(GAME_TYPE game) {
    constexpr std::array kCards{"BTN_Baccarat", "BTN_Blackjack", "BTN_7Poker", "BTN_Badugi",
                                "BTN_Holdem",   "BTN_Blackjack", "BTN_GoStop"};
    LobbyEventReceiver::GetInst()->Panel_GameSelect_->GameSelectNew(game);
    tap(kCards.at(toInt(game)));
    expect("Label_Game_");
}

void Journey::enterTable(GAME_TYPE game, Company company, int roomType) {
    openGame(game);
    if (game == GAME_TYPE::GOSTOP) {
        tap(tr(STRING_NUMBER::GOSTOP_ROOM_TYPE_0 + std::max(roomType - 1, 0)));
    } else if (roomType != 0 && sees("Panel_LobbyTableList_NEW_")) {
        // A city's card flies in, and a tap on it starts the game.
        tap(fmt::format("Tap_{}/Card", roomType));
    } else {
        if (roomType != 0) tap(fmt::format("Tap_{}", roomType));
        tap(company == Company::Alone || game == GAME_TYPE::BLACKJACK_SOLO ? "BTN_RoomStart_Solo_" : "BTN_StartGame");
    }
    // Some games ask for their options first.
    for (const auto* choice : {"BTN_Play", "BTN_6_Deck"}) {
        if (sees(choice)) tap(choice);
    }
    waitUntil([] { return !LobbyEventReceiver::IsLoaded() && isDoorOpen(); }, "the table", kEnterSeconds);
}

}  // namespace zelk::test
