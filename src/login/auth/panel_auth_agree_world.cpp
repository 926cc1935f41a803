#include "login/auth/panel_auth_agree_world.h"

#include "foundation/strings/string_number.h"
#include "login/auth/auth_manager.h"
#include "login/auth/verification_requests.h"
#include "login/login_flow.h"
#include "login/typed_text.h"
#include "platform/json.h"
#include "ui/layout.h"

namespace zelk {

using namespace login;

void Panel_Auth_Agree_World::awake() {
    const auto view = ui::Layout::load(node(), "login/panel_auth_agree_world");
    Input_CountryCode_ = view.find<ui::Input>("Input_CountryCode_");
    Input_PhoneNumber_ = view.find<ui::Input>("Input_PhoneNumber_");
    view.onClick("BTN_SendPhone", this, &Panel_Auth_Agree_World::OnBTN_Confirm);
}

void Panel_Auth_Agree_World::Show(bool NeedInit) {
    if (!NeedInit) return;
    const std::string& country = AuthManager::Instance().CountryCode_;
    Input_CountryCode_->setText(Json(country).toInt() >= 1 ? country : std::string());
    Input_PhoneNumber_->clear();
}

void Panel_Auth_Agree_World::OnBTN_Confirm() {
    const std::string country = trimmed(Input_CountryCode_);
    const std::string phone = trimmed(Input_PhoneNumber_);
    if (!require(!country.empty(), STRING_NUMBER::WORD_ENTER_COUNTRY_NUMBER)) return;
    if (!require(std::ssize(phone) >= kShortestPhoneNumber, STRING_NUMBER::WORD_ENTER_CELL_PHONE_NUMBER)) return;
    AuthManager::Instance().CountryCode_ = country;
    startVerificationRequest(Check_Adult_World(country, phone));
}

}  // namespace zelk
