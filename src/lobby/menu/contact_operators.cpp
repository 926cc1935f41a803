/*
 * Decides whether the player can reach support and by which way, from the record that Manager_ETC
 * holds. contactOperators repeats the check itself, so the lobby is known to be loaded before its
 * instance is used to open the message form.
 */
#include "lobby/menu/contact_operators.h"

#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/runtime_platform.h"
#include "lobby/etc/manager_etc.h"
#include "lobby/lobby_event_receiver.h"
#include "net/web/in_app_browser_bridge.h"
#include "platform/device.h"

namespace zelk {

bool canContactOperators() {
    return LobbyEventReceiver::IsLoaded() && Manager_ETC::Instance().SC_RST_CS_MAIL_.IsUse_ != CS_MAIL_TYPE::NONE;
}

void contactOperators() {
    if (!canContactOperators()) return;
    const SC_RST_CS_MAIL& support = Manager_ETC::Instance().SC_RST_CS_MAIL_;
    if (support.IsUse_ == CS_MAIL_TYPE::DIRECT) LobbyEventReceiver::GetInst()->OnBTN_ShowMemo();
    // A DIRECT request ends here too, once its form has been opened; only EMAIL goes on to the
    // mail.
    if (support.IsUse_ != CS_MAIL_TYPE::EMAIL) return;
    // The iPhone writes the mail in the game's own browser.
    const std::string mail = ConstFunctions::GetMailString(support.Email_);
    if (ConstValues::Platform_ == RuntimePlatform::IPhone) return InAppBrowserBridge::GetInst()->OpenBrowser(mail, "");
    platform::device().openUrl(mail);
}

}  // namespace zelk
