/*
 * Holds the steps that the login routes share: starting the handshake, sending the login, and
 * backing out of either. beginHandshake() records the route and connects; the reply handlers then
 * call the other functions to move on or to give up. The route lives in the user state, which is
 * how a retry can repeat it without being told.
 */
#include "login/login_flow.h"

#include "foundation/app_signals.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "login/view/panel_login.h"
#include "net/packet_manager.h"
#include "net/send_functions_login.h"

namespace zelk::login {

bool beginHandshake(LOGINSTATE route) {
    if (PacketManager::GetInst()->IsConnected()) return false;
    // Recorded before connecting, because the version reply is answered according to this state.
    UserInfoManager::Instance().LoginState_ = route;
    UserInfoManager::Instance().LoginSucceed_ = false;
    repeatHandshake();
    return true;
}

void repeatHandshake() {
    PacketManager::GetInst()->CheckIsPossibleLogin();
}

void sendLogin() {
    const auto& user = UserInfoManager::Instance();
    // False means that the login could not be sent, so no reply will come to end the wait; it is
    // ended here instead.
    if (SendFunctions::Login(user.UserID_, user.UserPW_)) return;
    backToLoginPanel();
    tell(STRING_NUMBER::FAILED_LOGIN);
}

void hangUp() {
    showWaitCircle(false);
    PacketManager::GetInst()->DisConnect();
}

void backToLoginPanel() {
    showWaitCircle(false);
    appSignals().logOutRequested.emit();
    clearLoginForm();
}

void clearLoginForm() {
    // The panel may not exist at this point, and then there is nothing to clear.
    if (const auto panel = Panel_Login::GetInst()) panel->Init();
}

void showWaitCircle(bool shown) {
    PopupManager::GetInst()->OnOffWaitCircle(shown);
}

bool require(bool condition, STRING_NUMBER complaint) {
    if (!condition) tell(complaint);
    return condition;
}

}  // namespace zelk::login
