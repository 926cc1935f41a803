#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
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

}  // namespace zelk
