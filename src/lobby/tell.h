#pragma once

#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"

namespace zelk {

// Queues a message box that has only an OK button.
inline void tell(std::string message) {
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, std::move(message));
}

inline void tell(STRING_NUMBER message) {
    tell(tr(message));
}

}  // namespace zelk
