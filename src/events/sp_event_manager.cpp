/*
 * Keeps the special event's last info record and tells the screen about news. An info record
 * replaces everything and redraws the lobby's button, while a change record overwrites only the
 * type, the goal and the current value and then calls the popup's refresh.
 */
#include "events/sp_event_manager.h"

#include "events/coupon_manager_etc.h"
#include "foundation/enums/scene_index.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "net/command.h"

namespace zelk {
namespace {

using Manager = SP_EventManager;
using Execute_SC_RST_SP_EVENT_INFO = Command<SC_RST_SP_EVENT_INFO, &Manager::Receive_SP_Event_Info>;
using Execute_SC_RST_SP_EVENT_CHANGE = Command<SC_RST_SP_EVENT_CHANGE, &Manager::Receive_SP_Event_Change>;

}  // namespace

RouteTable spEventRoutes() {
    return routesOf<Execute_SC_RST_SP_EVENT_INFO, Execute_SC_RST_SP_EVENT_CHANGE>();
}

void SendFunctions::ETC_Send_SP_Event_Info() {
    SendPacket(CS_REQ_SP_EVENT_INFO{});
}

int64_t spEventEntries(int64_t current, int64_t goal) {
    // The goal test also keeps the division below from dividing by 0. With a goal of 100, a value
    // of 99 gives 0 entries and 250 gives 2.
    if (goal <= 0 || current < goal) return 0;
    return current / goal;
}

std::string SP_EventManager::URL_Button_() const {
    return withLanguageFolder(SC_RST_SP_EVENT_INFO_.URL_Button_);
}

std::string SP_EventManager::URL_Main_() const {
    return withLanguageFolder(SC_RST_SP_EVENT_INFO_.URL_Main_);
}

void SP_EventManager::Receive_SP_Event_Info(const SC_RST_SP_EVENT_INFO& record) {
    SC_RST_SP_EVENT_INFO_ = record;
    // The record is already kept at this point, whatever the scene; only the redraw needs the
    // lobby.
    if (UserInfoManager::Instance().SCENE_INDEX_ != SCENE_INDEX::LOBBY) return;
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->Refresh_SP_EventButton_URL();
}

void SP_EventManager::Receive_SP_Event_Change(const SC_RST_SP_EVENT_CHANGE& record) {
    SC_RST_SP_EVENT_INFO_.EventType_ = record.EventType_;
    SC_RST_SP_EVENT_INFO_.GoalValue_ = record.GoalValue_;
    SC_RST_SP_EVENT_INFO_.CurValue_ = record.CurValue_;
    if (const auto refresh = onSP_Event_Change_) refresh();
}

}  // namespace zelk
