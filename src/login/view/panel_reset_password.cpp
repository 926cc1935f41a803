/*
 * Sends the typed address to the web server and tells the player the result. The button handler
 * checks the address, raises the wait circle and starts the request, whose last act is to hide the
 * window. The clean-up sits in onClosed, so it also happens when the player closes the window
 * early.
 */
#include "login/view/panel_reset_password.h"

#include "foundation/const_values.h"
#include "foundation/popup/tell.h"
#include "foundation/strings/string_number.h"
#include "login/login_flow.h"
#include "login/typed_text.h"
#include "net/web/www_manager.h"
#include "platform/device.h"
#include "ui/layout.h"

namespace zelk {

using namespace login;

void Panel_ResetPassword::bind(const ui::Layout& view) {
    Input_Email_ = view.find<ui::Input>("Input_ResetEmail");
    view.onClick("BTN_SendMail", this, &Panel_ResetPassword::OnBTN_SendMail);
}

// Closing ends the request, so it ends the wait too.
void Panel_ResetPassword::onClosed() {
    Input_Email_->clear();
    // The flag is cleared as it is read, so closing without a request under way leaves alone a
    // circle that something else raised.
    if (std::exchange(waiting_, false)) showWaitCircle(false);
}

void Panel_ResetPassword::OnBTN_SendMail() {
    const std::string email = trimmed(Input_Email_);
    if (!acceptEmail(email)) return;
    waiting_ = true;
    showWaitCircle(true);
    startRoutine(Reset_Password(email));
}

// The address is taken by value because the coroutine runs on after the caller's local string is
// gone.
Routine Panel_ResetPassword::Reset_Password(std::string UserEmail) {
    const Json Reset_Password_data =
        Json::object({{"action", "EmailReset"}, {"Email", UserEmail}, {"UDID", platform::device().uniqueId()}});
    const auto response =
        co_await http::post(ConstValues::InitWebServerIP_ + "/067_ResetPasswrod/ReqChangePassword_Enc.php",
                            WWWManager::marketFields().add("Args", WWWManager::encryptArgs(Reset_Password_data)));
    const bool reset = response.json()["Result"].asInt() == 0;
    tell(reset ? STRING_NUMBER::FINISH_PW_RESET : STRING_NUMBER::NO_MACHED_ID);
    Hide();
}

}  // namespace zelk
