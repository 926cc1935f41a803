/*
 * Handles the server's replies to the creation of an account, for all routes. One template serves
 * the reply records, with the route as a constant: a success stores the new id and password and
 * goes straight on to log in, and anything else goes to refuse(). That function explains the
 * refusal and either keeps the connection for another nickname or clears the provider and hangs
 * up. A separate record reports a blocked creation and can lead the player to another app.
 */
#include <optional>

#include "engine/core/log.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "login/login_flow.h"
#include "login/login_routes.h"
#include "login/protocol/login_records.h"
#include "login/providers/face_book_manager.h"
#include "login/providers/google_pgs_manager.h"
#include "login/view/panel_create_account.h"
#include "login/view/panel_login.h"
#include "login/view/panel_nickname.h"
#include "net/command.h"
#include "platform/device.h"

namespace zelk {
namespace {

using namespace login;

// Decides by exclusion: a new LOGIN_TYPE counts as social unless it is named here.
bool isSocial(LOGIN_TYPE route) {
    return route != LOGIN_TYPE::GUEST && route != LOGIN_TYPE::EMAIL;
}

// Empty for Created and for UseSiblingApp, which gets its own box in onCreationBlocked().
std::optional<STRING_NUMBER> reasonFor(CreationResult result) {
    switch (result) {
        case CreationResult::AlreadySignedUp: return STRING_NUMBER::ALREADY_SIGNED_UP;
        case CreationResult::TooManyAccounts: return STRING_NUMBER::TOO_MANY_ACCOUNT;
        case CreationResult::NicknameTaken: return STRING_NUMBER::ALREADY_NICKNAME;
        case CreationResult::WrongDevice: return STRING_NUMBER::WORD_ERROR_WRONG_DEVICE;
        case CreationResult::OtherError: return STRING_NUMBER::WORD_ERROR_UNKNOWN;
        default: return std::nullopt;
    }
}

void dismissAccountForm() {
    const auto panel = Panel_Login::GetInst();
    if (!panel) return;
    panel->Panel_CreateAccount_->Init();
    panel->Panel_CreateAccount_->Hide();
}

// So that the next tap on the provider's button signs in afresh.
void forgetProvider(LOGIN_TYPE route) {
    if (route == LOGIN_TYPE::FACEBOOK) {
        FaceBookManager::GetInst()->Clear();
    } else if (route != LOGIN_TYPE::NAVER) {
        GooglePGS_Manager::GetInst()->Clear();
    }
}

// With a taken nickname the social routes return early and stay connected, while email hangs up.
// The email form is put away only for TooManyAccounts, so after a taken nickname it is still there
// to be corrected.
void refuse(LOGIN_TYPE route, CreationResult result) {
    if (const auto reason = reasonFor(result)) tell(*reason);
    if (result == CreationResult::TooManyAccounts) dismissAccountForm();

    if (isSocial(route) && result == CreationResult::NicknameTaken) {
        // The connection stays for another try.
        showWaitCircle(false);
        // Does nothing if the nickname panel is still open.
        if (route == LOGIN_TYPE::FACEBOOK) PopupManager::GetInst()->Nickname_FaceBook_Show();
        return;
    }
    if (isSocial(route)) {
        PopupManager::GetInst()->Nickname_Hide();
        forgetProvider(route);
    }
    hangUp();
}

// Record may be either of the two reply layouts, since both name their fields alike.
template <class Record, LOGIN_TYPE kRoute>
void onCreationAnswered(const Record& reply) {
    log::debug("Account creation by route {}: result {}", toInt(kRoute), toInt(reply.Result_));
    if (reply.Result_ != CreationResult::Created) {
        refuse(kRoute, reply.Result_);
        return;
    }
    if (kRoute == LOGIN_TYPE::EMAIL) dismissAccountForm();
    if (isSocial(kRoute)) PopupManager::GetInst()->Nickname_Hide();

    // From here on the account exists: a handshake that is tried again, or a later start, logs in to it.
    auto& user = UserInfoManager::Instance();
    // One step moves the creating state, such as LS_CREATE_FACEBOOK_USER, into CreatedBy_ and sets
    // LS_LOGIN in its place. The login reply later reads CreatedBy_ to tell a first login from an
    // ordinary one.
    user.CreatedBy_ = std::exchange(user.LoginState_, LOGINSTATE::LS_LOGIN);
    user.UserID_ = reply.UserID_;
    user.UserPW_ = reply.UserPW_;
    user.SaveUserInfoToPlayerPrefs();
    // Reads the id and password from the user state, so it has to follow the assignments above.
    sendLogin();
}

void onCreationBlocked(const SC_RST_CREATE_ACCOUNT_FAILED_INFO& reply) {
    log::info("Execute_SC_RST_CREATE_ACCOUNT_FAILED_INFO");
    if (reply.Result_ == CreationResult::Created) return;
    // The route is not taken from the reply; GOOGLE makes refuse() follow its social branch, which
    // spares the connection when the nickname is taken.
    refuse(LOGIN_TYPE::GOOGLE, reply.Result_);
    // With no nickname panel to try again from, an open connection would only bar the next route.
    if (!isWindowOpen<Panel_Nickname>()) hangUp();
    if (reply.Result_ != CreationResult::UseSiblingApp) return;
    // The address is copied into the callback, which runs after this function has returned.
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, tr(STRING_NUMBER::APPMOVE_NEWAPP_DOWN),
                                          [url = reply.MoveAppUrl_] { platform::device().openUrl(url); });
}

template <class Record, LOGIN_TYPE kRoute>
using CreationCommand = Command<Record, &onCreationAnswered<Record, kRoute>>;

using Execute_SC_RST_CREATE_GUEST = CreationCommand<SC_RST_CREATE_GUEST, LOGIN_TYPE::GUEST>;
using Execute_SC_RST_CREATE_EMAIL = CreationCommand<SC_RST_CREATE_EMAIL, LOGIN_TYPE::EMAIL>;
using Execute_SC_RST_CREATE_FACEBOOK = CreationCommand<SC_RST_CREATE_FACEBOOK, LOGIN_TYPE::FACEBOOK>;
using Execute_SC_RST_CREATE_GOOGLE = CreationCommand<SC_RST_CREATE_GOOGLE, LOGIN_TYPE::GOOGLE>;
using Execute_SC_RST_CREATE_NAVER = CreationCommand<SC_RST_CREATE_NAVER, LOGIN_TYPE::NAVER>;
using Execute_SC_RST_CREATE_ZIDADO = CreationCommand<SC_RST_CREATE_ZIDADO, LOGIN_TYPE::ZIDADO>;
using Execute_SC_RST_CREATE_APPLE = CreationCommand<SC_RST_CREATE_APPLE, LOGIN_TYPE::APPLE>;
using Execute_SC_RST_CREATE_ACCOUNT_FAILED_INFO = Command<SC_RST_CREATE_ACCOUNT_FAILED_INFO, &onCreationBlocked>;

}  // namespace

// A new creation reply needs an alias above and a place in this list.
RouteTable creationRoutes() {
    return routesOf<Execute_SC_RST_CREATE_GUEST, Execute_SC_RST_CREATE_EMAIL, Execute_SC_RST_CREATE_FACEBOOK,
                    Execute_SC_RST_CREATE_GOOGLE, Execute_SC_RST_CREATE_NAVER, Execute_SC_RST_CREATE_ZIDADO,
                    Execute_SC_RST_CREATE_APPLE, Execute_SC_RST_CREATE_ACCOUNT_FAILED_INFO>();
}

}  // namespace zelk
