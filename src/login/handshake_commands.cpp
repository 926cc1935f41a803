/*
 * Takes the player from an open connection into the lobby by answering two replies. The version
 * reply looks up the route that was recorded in LoginState_ before connecting, and either logs in,
 * creates an account or asks for a nickname first. The login reply enters the game on success;
 * otherwise it sends the login again, offers a retry or explains the refusal. Both steps share the
 * user state: LoginState_ says what the next handshake is to do, and CreatedBy_ remembers for one
 * login how the account came about.
 */
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/services/analytics.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "login/login_flow.h"
#include "login/login_routes.h"
#include "login/protocol/login_records.h"
#include "login/protocol/login_requests.h"
#include "login/providers/face_book_manager.h"
#include "login/view/panel_email_auth.h"
#include "net/command.h"
#include "net/packet_manager.h"
#include "net/send_functions_login.h"
#include "net/wire/connection_records.h"
#include "profile/protocol/profile_requests.h"
#include "purchase/protocol/bank_records.h"
#include "purchase/protocol/refill_requests.h"
#include "social/protocol/facebook_requests.h"

namespace zelk {
namespace {

using namespace login;
using enum LOGINSTATE;

constexpr int kMaintenanceMinutes = 60;
constexpr int kLoginsWithInviteCheck = 2;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

UserInfoManager& user() {
    return UserInfoManager::Instance();
}

// The circle goes away because the player now has to type. The connection stays open, as the
// creation request is to follow on it.
void askForNickname(void (PopupManager::*show)()) {
    showWaitCircle(false);
    (*PopupManager::GetInst().*show)();
}

void continueRoute() {
    // A login without a stored id turns into a guest creation. The state itself is changed, not
    // just the branch taken, because the creation reply later copies it into CreatedBy_.
    if (user().LoginState_ == LS_LOGIN && user().UserID_.empty()) {
        log::info("-- 저장된 아이디가 없다 계정을 생성하자");
        user().LoginState_ = LS_CREATE_GUEST;
    }
    switch (user().LoginState_) {
        case LS_LOGIN: sendLogin(); break;
        case LS_CREATE_GUEST: SendFunctions::CreateGuest_New(); break;
        case LS_CREATE_USER: SendFunctions::CreateEmail_New(user().C_Email_, user().C_PW_, user().C_Nick_); break;
        case LS_CREATE_FACEBOOK_USER: askForNickname(&PopupManager::Nickname_FaceBook_Show); break;
        case LS_CREATE_GOOGLE_USER: askForNickname(&PopupManager::Nickname_Google_Show); break;
        case LS_CREATE_APPLE_USER: askForNickname(&PopupManager::Nickname_Apple_Show); break;
        case LS_CREATE_ZIDADO_USER: askForNickname(&PopupManager::Nickname_Zidado_Show); break;
        // A "try again" box connected with no route chosen. Left open, the connection would bar every route.
        case LS_LOGOUT: hangUp(); break;
        // LS_AUTOLOGIN, which enter() leaves behind, ends here: nothing is sent and the connection
        // stays.
        default: break;
    }
}

void offerToRetryLater() {
    hangUp();
    if (user().UserID_.empty()) {
        tell(STRING_NUMBER::WORD_SERVER_BUSY);
        return;
    }
    // A stored id means that the account exists, so the retry logs in whatever route was chosen
    // before. Without an id the player gets the message alone and picks a route again.
    user().LoginState_ = LS_LOGIN;
    tell(STRING_NUMBER::WORD_SERVER_BUSY, repeatHandshake);
}

void onVersionChecked(const SC_RST_VERSION_CHECK& reply) {
    switch (reply.Result_) {
        case VersionResult::Accepted: continueRoute(); break;
        case VersionResult::UpdateRequired:
            hangUp();
            tell(STRING_NUMBER::NEED_UPDATE_APP, [] { PacketManager::GetInst()->OpenURL(); });
            break;
        case VersionResult::ServerBusy: offerToRetryLater(); break;
    }
}

// Guests return at once because they chose no nickname; email, Facebook and Google creations go on
// to the nickname event after the switch. An ordinary login reports nothing.
void reportFirstLogin() {
    using namespace Adbrix_Manager;
    switch (user().CreatedBy_) {
        case LS_CREATE_GUEST: Plenq_Adbrix_FirstTimeExperience_GuestLogin(); return;
        case LS_CREATE_USER: Plenq_Adbrix_FirstTimeExperience_EmailLogin(); break;
        case LS_CREATE_FACEBOOK_USER: Plenq_Adbrix_FirstTimeExperience_FBLogin(); break;
        case LS_CREATE_GOOGLE_USER: Plenq_Adbrix_FirstTimeExperience_GoogleLogin(); break;
        default: return;
    }
    Plenq_Adbrix_FirstTimeExperience_NickName();
}

// Whoever invited a player who is new to this device earns a reward.
void checkFacebookInvitation() {
    // The count is tested before Set_LoginCount() is called: 2 still passes, 3 does not.
    if (user().LoginCount_ <= kLoginsWithInviteCheck) {
        SendFunctions::ETC_Send_Facebook_Invite_Check(FaceBookManager::GetInst()->FB_ID_);
    }
    user().Set_LoginCount();
}

void enter() {
    // Has to run before the exchange below, which resets CreatedBy_. The reset keeps a second
    // login in the same run from being reported as a first one.
    reportFirstLogin();
    if (std::exchange(user().CreatedBy_, LS_LOGOUT) == LS_CREATE_FACEBOOK_USER) checkFacebookInvitation();
    SendFunctions::Req_MyInfo();
    SendFunctions::ETC_Send_BankBalance();
    SendFunctions::Req_Refill_Token_Info();
    // Set before the save, so that the new state is in place when the user info is written.
    user().LoginState_ = LS_AUTOLOGIN;
    user().SaveUserInfoToPlayerPrefs();
    user().LoadUserGameTypePlayerPrefs();
}

// Logging out resets the login state and deletes the stored login.
void turnAway(STRING_NUMBER reason) {
    backToLoginPanel();
    tell(reason);
}

// The stored login stays.
void giveUp() {
    // Hanging up leaves the user state alone, unlike turnAway(), so the same account can be tried
    // again.
    hangUp();
    clearLoginForm();
}

void CloseApp() {
    engine::world().quit();
}

void tellLossLimit(int32_t waitSeconds) {
    showWaitCircle(false);
    clearLoginForm();
    const int hours = waitSeconds / kSecondsPerHour;
    // The remainder of the hour is taken first, then divided: 5400 seconds give 1 hour, 1800
    // seconds left and thus 30 minutes, shown as 1:30. Odd seconds are dropped.
    const int minutes = waitSeconds % kSecondsPerHour / kSecondsPerMinute;
    tell(tr(STRING_NUMBER::OVER_ONE_DAY_LOSE_WAIT, fmt::format("{}:{}", hours, minutes)), CloseApp);
}

void onLoginAnswered(const SC_RST_LOGIN& reply) {
    switch (reply.Result_) {
        case LoginResult::Success: enter(); break;
        case LoginResult::NoSuchId: turnAway(STRING_NUMBER::NO_MACHED_ID); break;
        case LoginResult::WrongPassword: turnAway(STRING_NUMBER::WRONG_PASSWORD); break;
        case LoginResult::Banned: turnAway(STRING_NUMBER::BANNED_ACCOUNT); break;
        case LoginResult::VersionRefused: turnAway(STRING_NUMBER::CANT_LOGIN_CLIENT_VER_1); break;
        case LoginResult::WrongVerification: turnAway(STRING_NUMBER::WORD_AUTHINFO_WRONG); break;
        // Sends the same id and password again without hanging up here.
        case LoginResult::TryAgain: SendFunctions::LoginDelay(user().UserID_, user().UserPW_); break;
        case LoginResult::DailyLossLimit: tellLossLimit(reply.WaitSec_); break;
        case LoginResult::ServerBusy:
            user().LoginSucceed_ = false;
            // The account exists by now: a route that still said "create" would make a second one.
            user().LoginState_ = LS_LOGIN;
            // The old connection has to go before the box appears, since its callback connects
            // anew.
            hangUp();
            tell(STRING_NUMBER::JOINT_TRY_LATER, repeatHandshake);
            break;
        case LoginResult::Maintenance:
            hangUp();
            tell(tr(STRING_NUMBER::MAINTANENCE_WITHIN, kMaintenanceMinutes));
            user().LoginSucceed_ = true;
            break;
        case LoginResult::EmailUnconfirmed:
            hangUp();
            // The account exists and only waits for its confirmation, so the next handshake must
            // log in and not create.
            user().LoginState_ = LS_LOGIN;
            clearLoginForm();
            sharedWindow<Panel_EmailAuth>().Show();
            break;
        case LoginResult::AccountMoved:
            giveUp();
            user().LoginState_ = LS_LOGIN;
            PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, tr(STRING_NUMBER::APPMOVE_LOGIN_FAIL));
            break;
        // Takes in Failed and any value that this client does not know.
        default: giveUp(); tell(STRING_NUMBER::FAILED_LOGIN);
    }
}

using Execute_SC_RST_VERSION_CHECK = Command<SC_RST_VERSION_CHECK, &onVersionChecked>;
using Execute_SC_RST_LOGIN = Command<SC_RST_LOGIN, &onLoginAnswered>;

}  // namespace

// Replies reach the handlers above through this table, so a further handshake reply has to be
// listed here.
RouteTable handshakeRoutes() {
    return routesOf<Execute_SC_RST_VERSION_CHECK, Execute_SC_RST_LOGIN>();
}

}  // namespace zelk
