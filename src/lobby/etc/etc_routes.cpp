/*
 * Connects the wire to Manager_ETC in both directions. Each Command alias pairs a record type with
 * the function that takes it, a member of the manager for all but the event pages, and etcRoutes
 * hands the whole set over as one table. The send functions go the other way: each sends an empty
 * request and returns, and nothing here ties a request to the reply that later arrives through the
 * table.
 */
#include "lobby/etc/manager_etc.h"
#include "lobby/lobby_event_receiver.h"
#include "net/command.h"
#include "net/send_functions.h"

namespace zelk {
namespace {

// Event pages need a function of their own because they also open a view, which the manager's
// plain setter does not do.
void takeEventPages(const SC_RST_EVENT_PAGE& record) {
    // The record is kept first, so that whatever the lobby reads from the manager on being told is
    // already the new list. An empty list is kept too and replaces the old pages, but no view is
    // shown for it.
    Manager_ETC::Instance().Receive_Event_Page(record);
    if (const auto lobby = LobbyEventReceiver::GetInst(); lobby && record.Count_ != 0) lobby->Show_EventView();
}

using Execute_SC_RST_EVENT_PAGE = Command<SC_RST_EVENT_PAGE, &takeEventPages>;
using Execute_SC_RST_ADVERTISEMENT_REWARD =
    Command<SC_RST_ADVERTISEMENT_REWARD, &Manager_ETC::Receive_Adcertisement_Reward>;
using Execute_SC_RST_TAPJOY_USE_POINT = Command<SC_RST_TAPJOY_USE_POINT, &Manager_ETC::Receive_OfferWall_Reward>;
using Execute_SC_RECEIVE_BONUS = Command<SC_RECEIVE_BONUS, &Manager_ETC::Receive_Bonus>;
using Execute_SC_RST_BUY_ITEM = Command<SC_RST_BUY_ITEM, &Manager_ETC::Receive_BuyItem>;
using Execute_SC_RST_BUY_FINISH_NEW = Command<SC_RST_BUY_FINISH_NEW, &Manager_ETC::Receive_BuyFinishNew>;
using Execute_SC_RST_CHANGE_GOODS = Command<SC_RST_CHANGE_GOODS, &Manager_ETC::Receive_Change_Good>;
using Execute_SC_RST_FACEBOOK_INVITE_CHECK =
    Command<SC_RST_FACEBOOK_INVITE_CHECK, &Manager_ETC::Receive_Facebook_Invite_Check>;
using Execute_SC_NOTIFY_HIGH_SCORE = Command<SC_NOTIFY_HIGH_SCORE, &Manager_ETC::Receive_Notify_Hige_Score>;
using Execute_SC_RST_NEW_USER_EVENT = Command<SC_RST_NEW_USER_EVENT, &Manager_ETC::Receive_NewUserEvent>;
using Execute_SC_RST_PERIOD_EVENT_FRONT_NUMBER =
    Command<SC_RST_PERIOD_EVENT_FRONT_NUMBER, &Manager_ETC::Receive_EventFrontNumber>;
using Execute_SC_RST_PERIOD_EVENT_FRONT_NUMBER_UPDATE =
    Command<SC_RST_PERIOD_EVENT_FRONT_NUMBER_UPDATE, &Manager_ETC::Receive_EventFrontNumberUpdate>;
using Execute_SC_RST_FACEBOOK_FRIENDS = Command<SC_RST_FACEBOOK_FRIENDS, &Manager_ETC::Receive_Facebook_Friends>;
using Execute_SC_RST_CHANGE_GOODS_INFO = Command<SC_RST_CHANGE_GOODS_INFO, &Manager_ETC::Receive_Change_Good_Info>;
using Execute_SC_RST_SEND_PRESENT_INFO = Command<SC_RST_SEND_PRESENT_INFO, &Manager_ETC::Receive_Send_Present_Info>;
using Execute_SC_RST_RANKING_INIT_TIME = Command<SC_RST_RANKING_INIT_TIME, &Manager_ETC::Receive_Ranking_Init_Time>;
using Execute_SC_RST_CS_MAIL = Command<SC_RST_CS_MAIL, &Manager_ETC::Receive_CS_Mail>;
using Execute_SC_RST_RECOMMEND_GAME = Command<SC_RST_RECOMMEND_GAME, &Manager_ETC::Receive_Recommend_Game>;
using Execute_SC_RST_USER_DATA_DETAIL = Command<SC_RST_USER_DATA_DETAIL, &Manager_ETC::Receive_User_Data_Detail>;
using Execute_SC_RST_USER_INFO = Command<SC_RST_USER_INFO, &Manager_ETC::Receive_User_Data_Detail_NEW>;

}  // namespace

RouteTable etcRoutes() {
    // An alias above has no effect until it is listed here, so a new message needs both.
    // SC_RST_TAPJOY_USE_POINT belongs here although its domain is Lobby and not Etc.
    return routesOf<Execute_SC_RST_EVENT_PAGE, Execute_SC_RST_ADVERTISEMENT_REWARD, Execute_SC_RST_TAPJOY_USE_POINT,
                    Execute_SC_RECEIVE_BONUS, Execute_SC_RST_BUY_ITEM, Execute_SC_RST_BUY_FINISH_NEW,
                    Execute_SC_RST_CHANGE_GOODS, Execute_SC_RST_FACEBOOK_INVITE_CHECK, Execute_SC_NOTIFY_HIGH_SCORE,
                    Execute_SC_RST_NEW_USER_EVENT, Execute_SC_RST_PERIOD_EVENT_FRONT_NUMBER,
                    Execute_SC_RST_PERIOD_EVENT_FRONT_NUMBER_UPDATE, Execute_SC_RST_FACEBOOK_FRIENDS,
                    Execute_SC_RST_CHANGE_GOODS_INFO, Execute_SC_RST_SEND_PRESENT_INFO,
                    Execute_SC_RST_RANKING_INIT_TIME, Execute_SC_RST_CS_MAIL, Execute_SC_RST_RECOMMEND_GAME,
                    Execute_SC_RST_USER_DATA_DETAIL, Execute_SC_RST_USER_INFO>();
}

void SendFunctions::ETC_Send_NewSerEvent() {
    SendPacket(CS_REQ_NEW_USER_EVENT{});
}

void SendFunctions::ETC_Send_Present_Info() {
    SendPacket(CS_REQ_SEND_PRESENT_INFO{});
}

void SendFunctions::ETC_Send_Ranking_Init_Time() {
    SendPacket(CS_REQ_RANKING_INIT_TIME{});
}

void SendFunctions::ETC_Send_Mail_Type() {
    SendPacket(CS_REQ_CS_MAIL_TYPE{});
}

void SendFunctions::ETC_Send_Recommend_Game() {
    // Panel_NewGame::Show reads the kept reply and asks for nothing itself, so it stays closed
    // until a reply with games has come.
    SendPacket(CS_REQ_RECOMMEND_GAME{});
}

void SendFunctions::ETC_Send_Event_Page_Info() {
    // A reply that holds pages also opens the event view if the lobby is there, so this call can
    // lead to a window.
    SendPacket(CS_REQ_EVENT_PAGE_INFO{});
}

}  // namespace zelk
