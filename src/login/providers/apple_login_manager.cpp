#include "login/providers/apple_login_manager.h"

#include "engine/core/clock.h"
#include "foundation/const_values.h"
#include "foundation/enums/runtime_platform.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "login/login_flow.h"
#include "platform/web_token.h"

namespace zelk {
namespace {

std::optional<Json> claimsOf(const platform::SignInAccount& account) {
    return platform::verifyWebToken(account.identityToken, platform::signIn().publishedKeys(),
                                    gameClock().unixSeconds());
}

}  // namespace

void AppleLoginManager::LogIn() {
    if (ConstValues::Platform_ == RuntimePlatform::Android) return;
    platform::signIn().signIn(platform::SignInProvider::Apple,
                              whileAlive(*this, [this](const auto& account) { OnLogin(account); }));
}

void AppleLoginManager::OnLogin(const std::optional<platform::SignInAccount>& account) {
    auto& user = UserInfoManager::Instance();
    if (user.LoginSucceed_) return;
    const auto claims = account ? claimsOf(*account) : std::nullopt;
    if (!login::require(claims.has_value(), STRING_NUMBER::WORD_LOGIN_ERROR)) return;

    user.UserID_ = account->id;
    user.C_Nick_ = account->displayName;
    user.C_Email_ = (*claims)["email"].toText();
    AppleLogin_IdToken = account->identityToken;
    login::beginHandshake(LOGINSTATE::LS_CREATE_APPLE_USER);
}

}  // namespace zelk
