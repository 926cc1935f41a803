#include "login/view/panel_change_password.h"

#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "login/login_flow.h"
#include "login/protocol/login_requests.h"
#include "login/typed_text.h"
#include "ui/layout.h"

namespace zelk {

using namespace login;

void Panel_ChangePassword::bind(const ui::Layout& view) {
    Input_Before_Password_ = view.find<ui::Input>("Input_Before_Password_");
    Input_New_Password_ = view.find<ui::Input>("Input_New_Password_");
    Input_Confirm_Password_ = view.find<ui::Input>("Input_Confirm_Password_");
    view.onClick("BTN_SendPassword", this, &Panel_ChangePassword::OnBTN_ChangePassword);
}

void Panel_ChangePassword::Clear() {
    Input_Before_Password_->clear();
    Input_New_Password_->clear();
    Input_Confirm_Password_->clear();
}

void Panel_ChangePassword::OnBTN_ChangePassword() {
    const std::string current = trimmed(Input_Before_Password_);
    const std::string wanted = trimmed(Input_New_Password_);
    if (!require(current == UserInfoManager::Instance().UserPW_, STRING_NUMBER::CHECK_PASSWORD)) return;
    if (!acceptPassword(current) || !acceptPassword(wanted)) return;
    if (!require(wanted == trimmed(Input_Confirm_Password_), STRING_NUMBER::CHECK_PASSWORD)) return;
    showWaitCircle(true);
    SendFunctions::Req_Change_Password(current, wanted);
}

}  // namespace zelk
