#include "login/providers/google_pgs_manager.h"

#include "foundation/app_signals.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "login/login_flow.h"
#include "login/typed_text.h"

namespace zelk {
namespace {

constexpr auto kGoogleProvider = platform::SignInProvider::Google;

}  // namespace

void GooglePGS_Manager::awake() {
    appSignals().loggedOut.connect(this, &GooglePGS_Manager::Clear);
}

void GooglePGS_Manager::Init() {
    startRoutine(activateAndLogIn());
}

Routine GooglePGS_Manager::activateAndLogIn() {
    if (!bInit_) bInit_ = co_await platform::signIn().initialize(kGoogleProvider);
    if (bInit_) Login();
}

void GooglePGS_Manager::Login() {
    if (platform::signIn().account(kGoogleProvider)) return;
    platform::signIn().signIn(kGoogleProvider,
                              whileAlive(*this, [this](const auto& account) { onAuthenticated(account); }));
}

void GooglePGS_Manager::LogOut() {
    if (platform::signIn().account(kGoogleProvider)) platform::signIn().signOut(kGoogleProvider);
}

void GooglePGS_Manager::Clear() {
    stopAllRoutines();
    LogOut();
    bInit_ = false;
}

void GooglePGS_Manager::onAuthenticated(const std::optional<platform::SignInAccount>& account) {
    if (!account) return;
    auto& user = UserInfoManager::Instance();
    user.C_Email_ = account->email;
    user.C_PW_ = account->id;
    user.C_Nick_ = account->displayName;
    if (login::require(login::isProviderId(account->id), STRING_NUMBER::WORD_LOGIN_ERROR)) {
        login::beginHandshake(LOGINSTATE::LS_CREATE_GOOGLE_USER);
    } else {
        Clear();
    }
}

}  // namespace zelk
