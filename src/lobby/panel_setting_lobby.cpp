/*
 * Supplies the lobby's part of Panel_Setting: whether contact and terms are offered, and what
 * their buttons do.
 */
#include "foundation/setting/panel_setting.h"
#include "lobby/menu/contact_operators.h"
#include "lobby/menu/url_manager_etc.h"

namespace zelk {

void Panel_Setting::OnBTN_ShowMemo() {
    // Asked again at the press, which does nothing once contact is off.
    if (!offersContact()) return;
    Hide();
    contactOperators();
}

bool Panel_Setting::offersContact() const {
    return canContactOperators();
}

void Panel_Setting::OnBTN_Terms() {
    URL_Manager_ETC::Instance().openTerms();
}

bool Panel_Setting::offersTerms() const {
    return URL_Manager_ETC::Instance().isTerms_Use_();
}

}  // namespace zelk
