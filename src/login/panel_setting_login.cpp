/*
 * Implements the two settings buttons that belong to the login: one opens the password window, the
 * other calls AppMoveManager::DebugUserID().
 */
#include "foundation/popup/popup_manager.h"
#include "foundation/setting/panel_setting.h"
#include "login/app_move/app_move_manager.h"
#include "login/view/panel_change_password.h"

namespace zelk {

void Panel_Setting::OnBTN_ChangePassword() {
    sharedWindow<Panel_ChangePassword>().Show();
}

void Panel_Setting::OnBTN_Debug() {
    AppMoveManager::DebugUserID();
}

}  // namespace zelk
