/*
 * Gives PopupManager its purchase entry points: two open shared refill windows, the all-in one
 * only while it is offered, and the third runs a web request as a routine.
 */
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "net/web/www_manager.h"
#include "purchase/refill/panel_allin_refill.h"
#include "purchase/refill/panel_refill.h"

namespace zelk {

// Only opens.
void PopupManager::ShowHideRefill() {
    sharedWindow<Panel_Refill>().Show();
}

void PopupManager::Show_AllInRefill() {
    if (Panel_AllIn_Refill::IsOffered()) sharedWindow<Panel_AllIn_Refill>().Show();
}

void PopupManager::Send_OneStore_DEZEDI_IAP_Done(const std::string& payload, int64_t OrderID) {
    startRoutine(WWWManager::Instance().Send_OneStore_DEZEDI_IAP_Done(payload, OrderID));
}

}  // namespace zelk
