/*
 * Sends a search for another player by id and handles the answer. Send_Req_Record sends the
 * request; the route table ties the reply record to onSearchAnswered, which updates the gems and
 * shows the player found.
 */
#include "profile/user_search.h"

#include "foundation/app_signals.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "net/command.h"
#include "net/send_functions.h"
#include "profile/panel_search.h"
#include "profile/panel_search_userinfo.h"
#include "profile/protocol/profile_requests.h"
#include "profile/protocol/user_search_records.h"

namespace zelk {
namespace {

void onSearchAnswered(const SC_RST_USER_RECORD& record) {
    const auto lobby = LobbyEventReceiver::GetInst();
    // The search window and the wait circle go before the result is looked at, so a failed search
    // clears them too.
    if (const auto search = ifOpen<Panel_Search>()) search->Hide();
    const auto popups = PopupManager::GetInst();
    popups->OnOffWaitCircle(false);
    if (record.Result_ != 0) {
        tell(STRING_NUMBER::SEARCH_CONDITION_FAILED);
        return;
    }
    // The server's balance replaces the local one; no price is subtracted here. It is stored
    // before the signal, so listeners read the new amount.
    UserInfoManager::Instance().Gem_ = record.MyCurGem_;
    appSignals().moneyChanged.emit();
    if (lobby) sharedWindow<Panel_Search_Userinfo>().Show(record);
}

using Execute_SC_RST_USER_RECORD = Command<SC_RST_USER_RECORD, &onSearchAnswered>;

}  // namespace

RouteTable userSearchRoutes() {
    return routesOf<Execute_SC_RST_USER_RECORD>();
}

void SendFunctions::Send_Req_Record(const std::string& UserID) {
    // An id that does not fit the field sends nothing.
    if (!fitsIdField(UserID)) return;
    SendPacket(CS_REQ_USER_RECORD{.UserID_ = UserID});
}

}  // namespace zelk
