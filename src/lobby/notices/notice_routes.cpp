/*
 * Binds the server's notice and maintenance messages to their handlers, and hands the pairs over
 * as a route table. The new list is stored and queued as popups, while the old one serves only as
 * the signal to request the rooms of the current game.
 */
#include "events/daily_quest_manager.h"
#include "events/weekly_quest_manager.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/notices/notice_info_manager.h"
#include "lobby/table_list_chain.h"
#include "net/command.h"
#include "shop/shop_info_manager.h"

namespace zelk {
namespace {

void queueNotices(const SC_NOTICE_LIST_NEW& record) {
    NoticeInfoManager::Instance().AddNotice_NEW(record);
    // Walks what the manager kept, not what was sent, so hidden and refused notices stay out of
    // the queue.
    for (const NOTICE_INFO_NEW& notice : NoticeInfoManager::Instance().notices()) {
        // Link and panel do not go along; Panel_Notice looks them up by the number.
        PopupManager::GetInst()->AddPopupNotice(notice.NotiSeq_, notice.Message_, notice.NoticeType_);
    }
}

void showOnTicker(const SC_ADMIN_NOTICE_UP& record) {
    PopupManager::GetInst()->Show_Notice_Message(record.Notice_);
}

void beginMaintenance() {
    tell(STRING_NUMBER::START_AGGREGATE);
}

// A new day has begun on the server.
void endMaintenance() {
    tell(STRING_NUMBER::END__AGGREGATE);
    SendFunctions::ETC_Send_DailyQuestList();
    SendFunctions::ETC_Send_WeeklyQuestList();
    // Reset before RefreshUserInfo(), which would otherwise run with the old sum in place.
    UserInfoManager::Instance().WinChip_Daily_ = 0;
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->RefreshUserInfo();
    ShopInfoManager::Instance().InitItemLimitNumber_GEMSTORE();
}

using Execute_SC_NOTICE_LIST = Command<SC_NOTICE_LIST, &SendFunctions::Send_Init_TableInfo>;
using Execute_SC_NOTICE_LIST_NEW = Command<SC_NOTICE_LIST_NEW, &queueNotices>;
using Execute_SC_ADMIN_NOTICE_UP = Command<SC_ADMIN_NOTICE_UP, &showOnTicker>;
using Execute_SC_MAINTENANCE = Command<SC_START_MAINTENANCE, &beginMaintenance>;
using Execute_SC_END_MAINTENANCE = Command<SC_END_MAINTENANCE, &endMaintenance>;

}  // namespace

RouteTable noticeRoutes() {
    // A command left out of this list gets no messages.
    return routesOf<Execute_SC_NOTICE_LIST, Execute_SC_NOTICE_LIST_NEW, Execute_SC_ADMIN_NOTICE_UP,
                    Execute_SC_MAINTENANCE, Execute_SC_END_MAINTENANCE>();
}

}  // namespace zelk
