/*
 * Opens and closes the one nickname window on behalf of the popup manager, for a new account or
 * for a change of name. While it is open, a further request to show it is ignored, along with its
 * type and mail number.
 */
#include "foundation/popup/popup_manager.h"
#include "login/view/panel_nickname.h"

namespace zelk {
namespace {

void showOnce(NicknameType type, int64_t mail = Panel_Nickname::kNoMail) {
    if (!isWindowOpen<Panel_Nickname>()) sharedWindow<Panel_Nickname>().Show(type, mail);
}

}  // namespace

void PopupManager::Nickname_FaceBook_Show() {
    showOnce(NicknameType::FACEBOOK);
}

void PopupManager::Nickname_Google_Show() {
    showOnce(NicknameType::GOOGLE);
}

void PopupManager::Nickname_Apple_Show() {
    showOnce(NicknameType::APPLE);
}

void PopupManager::Nickname_Zidado_Show() {
    showOnce(NicknameType::ZIDADO);
}

void PopupManager::Nickname_Change_Show(int64_t Seq) {
    showOnce(NicknameType::ITEM, Seq);
}

void PopupManager::Nickname_Hide() {
    // Does not create the window just to hide it.
    if (const auto panel = ifOpen<Panel_Nickname>()) panel->Hide();
}

void PopupManager::Nickname_Delete_Mail() {
    if (const auto panel = ifOpen<Panel_Nickname>()) panel->Delete_Mail();
}

}  // namespace zelk
