#include "foundation/popup/popup_manager.h"
#include "login/view/panel_nickname.h"

namespace zelk {
namespace {

void showOnce(SharedWindow<Panel_Nickname>& panel, NicknameType type, int64_t mail = Panel_Nickname::kNoMail) {
    if (!panel.isOpen()) panel->Show(type, mail);
}

}  // namespace

void PopupManager::Nickname_FaceBook_Show() {
    showOnce(Panel_Nickname_, NicknameType::FACEBOOK);
}

void PopupManager::Nickname_Google_Show() {
    showOnce(Panel_Nickname_, NicknameType::GOOGLE);
}

void PopupManager::Nickname_Apple_Show() {
    showOnce(Panel_Nickname_, NicknameType::APPLE);
}

void PopupManager::Nickname_Zidado_Show() {
    showOnce(Panel_Nickname_, NicknameType::ZIDADO);
}

void PopupManager::Nickname_Change_Show(int64_t Seq) {
    showOnce(Panel_Nickname_, NicknameType::ITEM, Seq);
}

void PopupManager::Nickname_Hide() {
    if (const auto panel = Panel_Nickname_.ifOpen()) panel->Hide();
}

void PopupManager::Nickname_Delete_Mail() {
    if (const auto panel = Panel_Nickname_.ifOpen()) panel->Delete_Mail();
}

}  // namespace zelk
