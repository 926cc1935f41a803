/*
 * Gives a player with an unconfirmed e-mail address three ways on: repeat the login handshake,
 * have the web server send the mail again, or go back to the login panel. The first and the last
 * close the window, while asking for another mail leaves it open.
 */
#include "login/view/panel_email_auth.h"

#include "engine/core/log.h"
#include "foundation/const_values.h"
#include "foundation/popup/tell.h"
#include "foundation/user_info_manager.h"
#include "login/login_flow.h"
#include "net/web/www_manager.h"
#include "ui/layout.h"

namespace zelk {

using namespace login;

void Panel_EmailAuth::bind(const ui::Layout& view) {
    view.onClick("BTN_Email_Auth", this, &Panel_EmailAuth::OnBTN_Email_Auth);
    view.onClick("BTN_Send_Email_Auth", this, &Panel_EmailAuth::OnBTN_Send_Email_Auth);
    view.onClick("BTN_GiveUp", this, &Panel_EmailAuth::OnBTN_Close);
}

void Panel_EmailAuth::OnBTN_Email_Auth() {
    repeatHandshake();
    Hide();
}

void Panel_EmailAuth::OnBTN_Send_Email_Auth() {
    // Not on this window, whose closing would call the request off.
    engine::startRoutine(WWWManager::Instance(), Send_Email_Auth());
    tell(tr("EMAIL_AUTH_SENT"));
}

void Panel_EmailAuth::OnBTN_Close() {
    Hide();
    backToLoginPanel();
}

// Static, so it holds no pointer to the window and can run on WWWManager after the window is
// closed.
Routine Panel_EmailAuth::Send_Email_Auth() {
    const std::string address = UserInfoManager::Instance().UserID_;
    const auto response = co_await http::post(ConstValues::WebServerIP_ + "/068_Email_Auth_Request/Req_EmailAgain.php",
                                              WWWManager::commonForm().add("UserID", address).add("Email", address));
    if (response.ok()) {
        // The precision cuts a long body to its first 200 characters.
        log::info("결과:{:.200}", response.body);
    } else {
        log::warning("에러:{}", response.error);
    }
}

}  // namespace zelk
