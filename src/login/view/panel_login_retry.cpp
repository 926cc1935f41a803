/*
 * Watches an automatic login and opens a window with two ways on once the login has come to a
 * halt. The watch is a routine on the navigation manager, and starting a new one stops the old one
 * and closes the window. Retrying therefore restarts the watch first and then begins another
 * handshake.
 */
#include "login/view/panel_login_retry.h"

#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/navi_manager_manager.h"
#include "login/login_flow.h"
#include "login/view/panel_email_auth.h"
#include "net/packet_manager.h"
#include "ui/layout.h"

namespace zelk {
namespace {

// Longer than the gaps between the steps of a login that is going well.
constexpr double kQuietSeconds = 0.5;

bool isStranded() {
    const auto popups = PopupManager::GetInst();
    return !PacketManager::GetInst()->IsConnected() && !popups->IsShowWaitCircle() && !popups->IsShowPopup() &&
           !isWindowOpen<Panel_EmailAuth>();
}

}  // namespace

void Panel_LoginRetry::bind(const ui::Layout& view) {
    view.onClick("BTN_RetryLogin", this, &Panel_LoginRetry::OnBTN_Retry);
    view.onClick("BTN_OtherLogin", this, &Panel_LoginRetry::OnBTN_OtherLogin);
}

void Panel_LoginRetry::watchLogin() {
    stopWatching();
    watch_ = NaviManagerManager::GetInst()->startRoutine(showWhenStranded());
}

void Panel_LoginRetry::stopWatching() {
    watch_.stop();
    close();
}

Routine Panel_LoginRetry::showWhenStranded() {
    // Being stranded has to hold both before and after the pause. If a wait circle has appeared by
    // the end of the 0.5 seconds, the loop goes back to waiting.
    do {
        co_await until(isStranded);
        co_await seconds(kQuietSeconds);
    } while (!isStranded());
    open();
}

void Panel_LoginRetry::OnBTN_Retry() {
    watchLogin();
    login::beginHandshake(LOGINSTATE::LS_LOGIN);
}

void Panel_LoginRetry::OnBTN_OtherLogin() {
    NaviManagerManager::GetInst()->ShowLogin();
}

}  // namespace zelk
