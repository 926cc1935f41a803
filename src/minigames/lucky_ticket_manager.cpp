/*
 * Keeps the lucky-ticket record and count, and brings the lobby and an open ticket window up to
 * date after each change. The first info reply is taken whole; later ones pass only their count to
 * ChangeLuckyTicketCount, which announces a rise. Use replies set the count directly, so they show
 * no such reward. Logging out resets it all.
 */
#include "minigames/lucky_ticket_manager.h"

#include "foundation/app_signals.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "minigames/panel_lucky_ticket.h"

namespace zelk {

LuckyTicketManager::LuckyTicketManager() {
    appSignals().loggedOut.connect(this, &LuckyTicketManager::forgetAccount);
}

void LuckyTicketManager::forgetAccount() {
    // With this reset, the next account's first info is taken whole; otherwise its count would be
    // compared with the last account's and a difference shown as a reward.
    IsLoaded = false;
    SC_RST_LUCKY_TICKET_INFO_ = {};
    SC_RST_LUCKY_TICKET_USE_ = {};
    IsNeedNewMark = false;
}

void LuckyTicketManager::Receive_LuckyTicket_Info(const SC_RST_LUCKY_TICKET_INFO& info) {
    if (!IsLoaded) {
        SC_RST_LUCKY_TICKET_INFO_ = info;
        IsLoaded = true;
        Refresh();
        return;
    }
    ChangeLuckyTicketCount(info.TicketCount_);
}

void LuckyTicketManager::ChangeLuckyTicketCount(int32_t count) {
    int32_t& kept = SC_RST_LUCKY_TICKET_INFO_.TicketCount_;
    if (count > kept) {
        // Only the difference is shown: going from 3 tickets to 5 announces 2. Widening to 64 bits
        // first keeps the subtraction from overflowing.
        PopupManager::GetInst()->ShowReward("", REWARD_TYPE::LUCKY_TICKET, int64_t{count} - kept, {}, 2, 300);
        IsNeedNewMark = true;
    }
    kept = count;
    Refresh();
}

void LuckyTicketManager::Refresh() {
    if (UserInfoManager::Instance().SCENE_INDEX_ != SCENE_INDEX::LOBBY) return;
    const auto lobby = LobbyEventReceiver::GetInst();
    if (!lobby) return;
    if (const auto window = ifOpen<Panel_LuckyTicket>()) window->Refresh();
    lobby->Set_BTN_LuckyTicket();
    // The button may have come or gone: the dock lines up again, and its menu's mark follows.
    lobby->BTN_Reposition();
}

void LuckyTicketManager::Receive_LuckyTicket_Use(const SC_RST_LUCKY_TICKET_USE& reply) {
    SC_RST_LUCKY_TICKET_USE_ = reply;
    SC_RST_LUCKY_TICKET_INFO_.TicketCount_ = reply.TicketCount_;
    switch (reply.IsSuccess_) {
        case LUCKY_TICKET_SUCCESS_TYPE::LTST_SUCCESS:
            if (const auto window = ifOpen<Panel_LuckyTicket>()) {
                window->Receive_LuckyTicketUse(reply);
            } else {
                // With the window closed there is nothing to play the result in, so the reply goes
                // straight to SetUserInfo.
                Panel_LuckyTicket::SetUserInfo(reply);
            }
            break;
        case LUCKY_TICKET_SUCCESS_TYPE::LTST_FAILED_NONE_TICKET:
            PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr(STRING_NUMBER::WORD_THERE_IS_NO_TICKET));
            break;
        default: break;
    }
    Refresh();
}

}  // namespace zelk
