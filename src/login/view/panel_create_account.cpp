#include "login/view/panel_create_account.h"

#include "foundation/const_functions.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "login/login_flow.h"
#include "login/typed_text.h"
#include "ui/layout.h"

namespace zelk {

using namespace login;

void Panel_CreateAccount::bind(const ui::Layout& view) {
    for (const char* name : {"Input_NewEmail", "Input_NewPW", "Input_NewPWAgain", "Input_NewNick", "Input_Recommend"}) {
        Input_Boxs_.push_back(view.find<ui::Input>(name));
    }
    for (const Box box : {kEmail, kPassword, kNickname}) trimWhileTyping(*Input_Boxs_[box]);
    view.onClick("BTN_SendSignIn", this, &Panel_CreateAccount::OnBTN_SendSignIn);
}

void Panel_CreateAccount::Init() {
    for (const auto& input : Input_Boxs_) input->clear();
}

void Panel_CreateAccount::OnBTN_SendSignIn() {
    if (acceptsInput()) Try_CreateAccount();
}

bool Panel_CreateAccount::acceptsInput() const {
    return acceptEmail(typed(kEmail)) && acceptPassword(typed(kPassword)) &&
           require(typed(kPassword) == typed(kConfirmation), STRING_NUMBER::CHECK_PASSWORD) &&
           require(ConstFunctions::CheckNickName(typed(kNickname)), STRING_NUMBER::CHECK_NICKNAME) &&
           require(isAllowedNickname(typed(kNickname)), STRING_NUMBER::NOT_ALLOWED_CHARACTER);
}

void Panel_CreateAccount::Try_CreateAccount() {
    auto& user = UserInfoManager::Instance();
    user.LoginState_ = LOGINSTATE::LS_LOGIN;
    user.C_Email_ = typed(kEmail);
    user.C_Nick_ = typed(kNickname);
    user.C_PW_ = typed(kPassword);
    if (beginHandshake(LOGINSTATE::LS_CREATE_USER)) showWaitCircle(true);
}

std::string Panel_CreateAccount::typed(Box box) const {
    return trimmed(Input_Boxs_[box]);
}

}  // namespace zelk
