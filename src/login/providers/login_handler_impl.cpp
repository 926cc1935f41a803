#include "login/providers/login_handler_impl.h"

#include "foundation/popup/tell.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "login/login_flow.h"

namespace zelk {

void LoginHandlerImpl::SignIn() {
    platform::signIn().signIn(platform::SignInProvider::Zidado, OnResult);
}

void LoginHandlerImpl::OnResult(const std::optional<platform::SignInAccount>& account) {
    if (!account) {
        login::showWaitCircle(false);
        tell(STRING_NUMBER::WORD_LOGIN_ERROR);
        return;
    }
    auto& user = UserInfoManager::Instance();
    user.C_Email_.clear();
    user.C_PW_ = account->id;
    user.C_Nick_ = account->displayName;
    login::beginHandshake(LOGINSTATE::LS_CREATE_ZIDADO_USER);
}

}  // namespace zelk
