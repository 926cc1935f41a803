#include "foundation/popup/popup_manager.h"
#include "foundation/unbuilt.h"

namespace zelk {

void PopupManager::Nickname_FaceBook_Show() {
    Unbuilt("nickname window");
}

void PopupManager::Nickname_Google_Show() {
    Unbuilt("nickname window");
}

void PopupManager::Nickname_Apple_Show() {
    Unbuilt("nickname window");
}

void PopupManager::Nickname_Zidado_Show() {
    Unbuilt("nickname window");
}

void PopupManager::Nickname_Change_Show(int64_t) {
    Unbuilt("nickname window");
}

void PopupManager::Nickname_Hide() {
    Unbuilt("nickname window");
}

void PopupManager::Nickname_Delete_Mail() {
    Unbuilt("nickname window");
}

}  // namespace zelk
