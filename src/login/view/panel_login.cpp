/*
 * Offers the login routes, fits their buttons to the edition and leads a chosen route to its
 * creation step. A route button goes through startRoute, which passes the terms and then the
 * identity check before it calls the step, carried along as a member pointer. An e-mail login
 * passes the terms only, then stores what was typed and begins the handshake. Other windows may
 * hold a continuation for a while, so those given to them are wrapped in whileAlive. The login
 * state is shared through UserInfoManager.
 */
#include "login/view/panel_login.h"

#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/client_type.h"
#include "foundation/enums/runtime_platform.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "login/auth/panel_auth.h"
#include "login/login_flow.h"
#include "login/providers/apple_login_manager.h"
#include "login/providers/face_book_manager.h"
#include "login/providers/google_pgs_manager.h"
#include "login/typed_text.h"
#include "login/view/panel_create_account.h"
#include "login/view/panel_reset_password.h"
#include "login/view/panel_terms_service.h"
#include "net/packet_manager.h"
#include "net/web/in_app_browser_bridge.h"
#include "net/web/www_manager.h"

namespace zelk {
namespace {

using namespace login;

constexpr int kDaysAVerificationHolds = 365;
// Google reports nothing when the player backs out, so its wait has to end by itself.
constexpr float kGoogleWaitSeconds = 1;

void hideTerms() {
    if (const auto terms = ifOpen<Panel_Terms_Service>()) terms->Hide();
}

bool isEdition(CLIENT_TYPE edition) {
    return ConstValues::CLIENT_TYPE_ == edition;
}

}  // namespace

void Panel_Login::bind(const ui::Layout& view) {
    Input_Email_ = view.find<ui::Input>("Input_Email_");
    Input_PW_ = view.find<ui::Input>("Input_PW_");
    // Submitting the password field takes the same path as the login button, terms included.
    Input_PW_->submitted.connect(this, &Panel_Login::OnBTN_Login_Email);

    view.onClick("BTN_Guest_", this, &Panel_Login::OnBTN_Login_Guest);
    view.onClick("Facebook_", this, &Panel_Login::OnBTN_Login_FaceBook);
    view.onClick("Google_", this, &Panel_Login::OnBTN_Login_Google);
    view.onClick("BTN_LOGIN_Apple_", this, &Panel_Login::OnBTN_Login_Apple);
    view.onClick("BTN_Email_", this, &Panel_Login::OnBTN_Email_Show);
    view.onClick("BTN_Email_Hide", this, &Panel_Login::OnBTN_Email_Hide);
    view.onClick("BTN_Login_Email", this, &Panel_Login::OnBTN_Login_Email);
    view.onClick("BTN_Create_Email", this, &Panel_Login::OnBTN_Create_Email);
    view.onClick("BTN_Reset_Password", this, &Panel_Login::OnBTN_Reset_Password);
    view.onClick("BTN_Mail", this, &Panel_Login::OnBTN_Mail);

    PopupManager::GetInst()->placeNoticesAt(view.node("NoticesAt"));
    // Both sub-panels are created once, here, so Show and the button handlers use them without a
    // check. This has to run before any of those.
    Panel_CreateAccount_ = node().createChild("Panel_CreateAccount_").add<Panel_CreateAccount>();
    Panel_ResetPassword_ = node().createChild("Panel_ResetPassword_").add<Panel_ResetPassword>();
}

// Starts from the same state whatever was open before: the route buttons instead of the e-mail
// form, a logged-out user, and no sub-panel or terms window left on top.
void Panel_Login::Show() {
    showEmailForm(false);
    arrangeForEdition();
    UserInfoManager::Instance().LoginState_ = LOGINSTATE::LS_LOGOUT;
    Panel_CreateAccount_->Hide();
    Panel_ResetPassword_->Hide();
    hideTerms();
    open();
}

// The typed address and password do not outlive the panel, since each close empties both fields.
void Panel_Login::onClosed() {
    view().hide("Email_");
    Init();
}

void Panel_Login::Init() {
    Input_Email_->clear();
    Input_PW_->clear();
}

void Panel_Login::ReLoadText() {
    const bool zidado = isEdition(CLIENT_TYPE::ZIDADO);
    view().setText("Google_", tr(zidado ? STRING_NUMBER::WORD_ZIDADO_LOGIN : STRING_NUMBER::WORD_GOOGLE_LOGIN));
    view().setSprite("Mark_Google_", zidado ? "login/mark_zidado" : "login/mark_google");
}

// Facebook is left out for Selvar and ZIDADO, guests for DEZEDI, and Google for Selvar and DEZEDI.
// So Selvar shows the guest button alone, ZIDADO Google and guest, DEZEDI Facebook alone, and
// other editions all three.
void Panel_Login::arrangeForEdition() {
    const bool facebook = !isEdition(CLIENT_TYPE::Selvar) && !isEdition(CLIENT_TYPE::ZIDADO);
    const bool guests = !isEdition(CLIENT_TYPE::DEZEDI);
    view().show("Facebook_", facebook);
    view().show("Google_", guests && !isEdition(CLIENT_TYPE::Selvar));
    view().show("BTN_Guest_", guests);

    // The missing guest button is tested first, so DEZEDI gets Place_NoGuest although it shows
    // Facebook. Selvar and ZIDADO get Place_NoFacebook.
    const char* groupPlace = !guests ? "Place_NoGuest" : facebook ? "Place_All" : "Place_NoFacebook";
    view().node("Facebook_Guest_").setPosition(view().node(groupPlace).position());
    view().node("NoticesAt").setPosition(view().node(guests ? "Place_NoticesAbove" : "Place_NoticesBelow").position());

    const auto email = view().find<ui::Widget>("BTN_Email_");
    // The place supplies the size as well as the position, so both must be copied when the edition
    // changes the layout.
    const auto emailPlace = view().find<ui::Widget>(guests ? "Place_Email" : "Place_WideEmail");
    email->node().setPosition(emailPlace->node().position());
    email->setSize(emailPlace->size());
}

void Panel_Login::showEmailForm(bool shown) {
    view().show("Email_", shown);
    view().show("Root_", !shown);
    auto& backKey = HideGameObjectManager::Instance();
    // The entry is removed in either case, so that showing the form again does not add a second
    // one and hiding it leaves no handler behind.
    backKey.Delete_HideGameObject(view().node("Email_"));
    if (shown) backKey.Add_HideGameObject(view().node("Email_"), [this] { OnBTN_Email_Hide(); });
}

void Panel_Login::OnBTN_Login_Guest() {
    startRoute(LOGIN_TYPE::GUEST, &Panel_Login::Guest_ShowCreate);
}

void Panel_Login::OnBTN_Login_FaceBook() {
    startRoute(LOGIN_TYPE::FACEBOOK, &Panel_Login::FaceBook_ShowCreate);
}

void Panel_Login::OnBTN_Login_Google() {
    if (!isEdition(CLIENT_TYPE::ZIDADO)) startRoute(LOGIN_TYPE::GOOGLE, &Panel_Login::Google_ShowCreate);
}

void Panel_Login::OnBTN_Login_Apple() {
    startRoute(LOGIN_TYPE::APPLE, &Panel_Login::Apple_ShowCreate);
}

void Panel_Login::OnBTN_Create_Email() {
    startRoute(LOGIN_TYPE::EMAIL, &Panel_Login::ShowCreate);
}

void Panel_Login::OnBTN_Login_Email() {
    // Only the terms stand before an e-mail login. The identity check belongs to the routes that
    // pass through startRoute.
    Check_Terms_Service(whileAlive(*this, [this] { Login_Email(); }));
}

void Panel_Login::OnBTN_Reset_Password() {
    Panel_ResetPassword_->Show();
}

void Panel_Login::OnBTN_Mail() {
    const std::string address = ConstFunctions::GetMailString();
    if (ConstValues::Platform_ == RuntimePlatform::IPhone) {
        InAppBrowserBridge::GetInst()->OpenBrowser(address, {});
    } else {
        platform::device().openUrl(address);
    }
}

void Panel_Login::startRoute(LOGIN_TYPE route, Step create) {
    // A reference, because the flag is cleared below for the new attempt. The flag alone does not
    // block a route: one left over from a lost connection is simply reset.
    bool& loggedIn = UserInfoManager::Instance().LoginSucceed_;
    // The buttons stay in reach for a moment between a login and the door.
    if (loggedIn && PacketManager::GetInst()->IsConnected()) return;
    // Maintenance leaves this set, and Facebook and Apple log nobody in while it is.
    loggedIn = false;
    // The terms window may keep this callback until the player agrees, and the panel may be gone
    // by then.
    Check_Terms_Service(whileAlive(*this, [this, route, create] { Check_Need_Auth(route, create); }));
}

// The callback runs before this returns when the edition is not Korean or the terms are already
// agreed. Otherwise the terms window keeps it and runs it on agreement. An empty callback is
// accepted on both paths.
void Panel_Login::Check_Terms_Service(std::function<void()> onCallBack) {
    if (ConstValues::IsKoreanEdition() && UserInfoManager::Instance().Terms_Service_ != Panel_Terms_Service::kAgreed) {
        sharedWindow<Panel_Terms_Service>().Show(std::move(onCallBack));
        return;
    }
    hideTerms();
    if (onCallBack) onCallBack();
}

// When IsAuthOK accepts the 365 days, the creation step runs at once, without a web request.
// Otherwise the server's answer chooses between the auth window and the step.
void Panel_Login::Check_Need_Auth(LOGIN_TYPE route, Step create) {
    if (ConstFunctions::IsAuthOK(kDaysAVerificationHolds)) {
        (this->*create)();
        return;
    }
    // This is the panel's own routine, which does not run on while the panel is closed, so the
    // callbacks capture this without whileAlive, unlike those handed to other windows.
    startRoutine(WWWManager::Instance().check_Need_Auth([this, route, create] { ShowAuth(route, create); },
                                                        [this, create] { (this->*create)(); }, toInt(route)));
}

// After the auth window the route starts from the top, not at its creation step, so the
// connection, the terms and the verification are all checked again.
void Panel_Login::ShowAuth(LOGIN_TYPE route, Step create) {
    const auto startAgain = whileAlive(*this, [this, route, create] { startRoute(route, create); });
    sharedWindow<Panel_Auth>().Show(true, startAgain);
}

void Panel_Login::Guest_ShowCreate() {
    // The circle goes up only when beginHandshake returns true.
    if (beginHandshake(LOGINSTATE::LS_CREATE_GUEST)) showWaitCircle(true);
}

void Panel_Login::FaceBook_ShowCreate() {
    FaceBookManager::GetInst()->Init();
}

void Panel_Login::Google_ShowCreate() {
    GooglePGS_Manager::GetInst()->Init();
    // A limit of its own, which the handshake's wait replaces when the player has chosen an account within it.
    PopupManager::GetInst()->OnOffWaitCircle(true, kGoogleWaitSeconds);
}

void Panel_Login::Apple_ShowCreate() {
    AppleLoginManager::GetInst()->LogIn();
}

void Panel_Login::ShowCreate() {
    Panel_CreateAccount_->Show();
}

void Panel_Login::Login_Email() {
    const std::string email = trimmed(Input_Email_);
    const std::string password = trimmed(Input_PW_);
    // Both inputs are checked before any user state changes, so a refused one leaves the stored
    // login as it was. The password is not looked at until the e-mail address has been accepted.
    if (!acceptEmail(email) || !acceptPassword(password)) return;

    auto& user = UserInfoManager::Instance();
    // The handshake is given a state but no credentials, so these have to be in UserInfoManager
    // before it begins.
    user.LoginState_ = LOGINSTATE::LS_LOGIN;
    user.UserID_ = email;
    user.UserPW_ = password;
    user.SaveUserInfoToPlayerPrefs();
    if (beginHandshake(LOGINSTATE::LS_LOGIN)) showWaitCircle(true);
}

}  // namespace zelk
