#include "lobby/menu/contact_operators.h"

#include "foundation/const_functions.h"
#include "lobby/etc/manager_etc.h"
#include "lobby/lobby_event_receiver.h"
#include "platform/device.h"

namespace zelk {

bool canContactOperators() {
    return LobbyEventReceiver::IsLoaded() && Manager_ETC::Instance().SC_RST_CS_MAIL_.IsUse_ != CS_MAIL_TYPE::NONE;
}

void contactOperators() {
    if (!canContactOperators()) return;
    const SC_RST_CS_MAIL& support = Manager_ETC::Instance().SC_RST_CS_MAIL_;
    if (support.IsUse_ == CS_MAIL_TYPE::DIRECT) LobbyEventReceiver::GetInst()->OnBTN_ShowMemo();
    if (support.IsUse_ == CS_MAIL_TYPE::EMAIL)
        platform::device().openUrl(ConstFunctions::GetMailString(support.Email_));
}

}  // namespace zelk
