/*
 * Queues one-button message boxes through PopupManager; the STRING_NUMBER form first turns its
 * number into text with tr.
 */
#include "foundation/popup/tell.h"

#include "foundation/popup/popup_manager.h"

namespace zelk {

void tell(std::string message, PopupCallBack ok) {
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, std::move(message), std::move(ok));
}

void tell(STRING_NUMBER message, PopupCallBack ok) {
    tell(tr(message), std::move(ok));
}

}  // namespace zelk
