/*
 * Runs twelve lobby windows through one open-and-close routine within a single game session. Each
 * window is opened twice, closed first by the back key and then from code, and the open states
 * kept by the window, the lobby and the popup manager are compared along the way. The windows
 * share one session, so each round has to end with nothing open for the next to begin.
 */
#include <gtest/gtest.h>

#include "foundation/popup/popup_manager.h"
#include "foundation/setting/panel_setting.h"
#include "harness/journey.h"
#include "lobby/carousel/panel_new_game.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/menu/panel_loss_limit.h"
#include "lobby/menu/panel_menu.h"
#include "lobby/menu/panel_review.h"
#include "lobby/menu/panel_user_memo.h"
#include "lobby/notices/panel_web_view.h"
#include "lobby/top_bar/panel_item_navigation.h"
#include "lobby/tutorial/panel_tutorial_new.h"
#include "login/app_move/panel_app_move_app_down.h"
#include "login/app_move/panel_app_move_req.h"
#include "login/view/panel_change_password.h"
#include "profile/panel_user_info_manager.h"

namespace zelk::test {
namespace {

template <class Panel>
void show(Panel& panel) {
    // Some windows have a Show that takes no argument and others need a bool; the requires test
    // picks at compile time, so a window callable either way gets the plain call.
    if constexpr (requires { panel.Show(); }) {
        panel.Show();
    } else {
        panel.Show(false);
    }
}

// Opens the window as the game does, and asks every question that must see it.
template <class Panel>
void openAndClose(Journey& game) {
    SCOPED_TRACE(Panel::kWindow.name);
    const auto lobby = LobbyEventReceiver::GetInst();
    const auto popups = PopupManager::GetInst();
    // A fatal assertion returns from this function only, so the test goes on with the next window,
    // and the trace names the one that failed.
    ASSERT_FALSE(lobby->IsSubPanelShowing());

    show(sharedWindow<Panel>());
    game.wait(0.5);
    EXPECT_TRUE(isWindowOpen<Panel>());
    EXPECT_TRUE(lobby->IsSubPanelShowing());
    EXPECT_TRUE(popups->IsShowSubPanel());
    game.back();
    game.wait(0.5);
    EXPECT_FALSE(isWindowOpen<Panel>()) << "the back key leaves it open";

    show(sharedWindow<Panel>());
    game.wait(0.5);
    // A window whose home is the run has to go when all popups are cleared; the others are closed
    // by their own Hide.
    if (Panel::kWindow.home == WindowHome::Run) {
        popups->ClearAllPopup();
    } else {
        sharedWindow<Panel>().Hide();
    }
    game.wait(0.5);
    EXPECT_FALSE(isWindowOpen<Panel>());
    EXPECT_FALSE(lobby->IsSubPanelShowing());
}

// Those windows that open with nothing more to know, of the run and of the lobby, among them some that no list of open
// windows used to name.
TEST(OpenWindows, EachCountsAsOpenAndTheBackKeyAndClearingCloseIt) {
    Journey game;
    game.reachLobby();
    game.wait(3);
    openAndClose<Panel_Review>(game);
    openAndClose<Panel_WebView>(game);
    openAndClose<Panel_Setting>(game);
    openAndClose<Panel_ChangePassword>(game);
    openAndClose<Panel_AppMove_Req>(game);
    openAndClose<Panel_Menu>(game);
    openAndClose<Panel_UserMemo>(game);
    openAndClose<Panel_LossLimit>(game);
    openAndClose<Panel_NewGame>(game);
    openAndClose<Panel_ItemNavigation>(game);
    openAndClose<Panel_Tutorial_NEW>(game);
    openAndClose<Panel_AppMove_AppDown>(game);
}

}  // namespace
}  // namespace zelk::test
