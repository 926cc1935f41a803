#include "login/auth/panel_auth.h"

#include <sstream>

#include "engine/core/log.h"
#include "foundation/const_values.h"
#include "foundation/enums/enum_numbers.h"
#include "login/auth/auth_manager.h"
#include "login/auth/panel_auth_agree.h"
#include "login/auth/panel_auth_agree_world.h"
#include "login/auth/panel_auth_check.h"
#include "login/protocol/login_requests.h"
#include "net/web/in_app_browser_bridge.h"
#include "ui/layout.h"

namespace zelk {
namespace {

// The fifth of the fields between the colons of the page's message; empty when there are fewer.
std::string phoneIn(const std::string& message) {
    constexpr int kPhoneField = 5;
    std::istringstream fields(message);
    std::string field;
    for (int read = 0; read < kPhoneField; ++read) {
        if (!std::getline(fields, field, ':')) return {};
    }
    return field;
}

void logPageFailure() {
    log::info("The verification page has failed");
}

}  // namespace

void Panel_Auth::bind(const ui::Layout& view) {
    Panel_Auth_Agree_ = view.node("Panel_Auth_Agree_").add<Panel_Auth_Agree>();
    Panel_Auth_Agree_World_ = view.node("Panel_Auth_Agree_World_").add<Panel_Auth_Agree_World>();
    Panel_Auth_Check_ = view.node("Panel_Auth_Check_").add<Panel_Auth_Check>();
    view.onClick("BTN_CancelIdentity", this, &Panel_Auth::Hide);
    view.onClick("BTN_CancelPhone", this, &Panel_Auth::Hide);
}

void Panel_Auth::Show(bool NeedInit, PopupCallBack callback) {
    if (ConstValues::IsKoreanEdition()) {
        close();
        openPage();
    } else {
        showOnly(*Panel_Auth_Agree_World_);
        Panel_Auth_Agree_World_->Show(NeedInit);
    }
    CallBack_Finish_ = std::move(callback);
}

void Panel_Auth::ShowIdentityForm(bool NeedInit, PopupCallBack callback) {
    showOnly(*Panel_Auth_Agree_);
    Panel_Auth_Agree_->Show(NeedInit);
    CallBack_Finish_ = std::move(callback);
}

void Panel_Auth::Hide() {
    close();
    CallBack_Finish_ = {};
}

void Panel_Auth::ToCheck(const VerifyUser_data& identity) {
    showOnly(*Panel_Auth_Check_);
    Panel_Auth_Check_->Show(identity, {}, CallBack_Finish_);
}

void Panel_Auth::ToCheck_World(const std::string& seq, const std::string& CountryCode, const std::string& phonenumber) {
    showOnly(*Panel_Auth_Check_);
    Panel_Auth_Check_->Show({.mbphn_no = phonenumber, .svc_tx_seqno = seq}, CountryCode, CallBack_Finish_);
}

void Panel_Auth::showOnly(const Component& panel) {
    for (Node* each : {&Panel_Auth_Agree_->node(), &Panel_Auth_Agree_World_->node(), &Panel_Auth_Check_->node()}) {
        each->setActive(each == &panel.node());
    }
    open();
}

void Panel_Auth::openPage() {
    stopListening();
    const auto browser = InAppBrowserBridge::GetInst();
    const std::string address =
        fmt::format("{}{}?udid={}&ClientType={}", ConstValues::InitWebServerIP_, AuthManager::Instance().Check_SMS_,
                    platform::device().uniqueId(), toInt(ConstValues::CLIENT_TYPE_));
    browser->OpenBrowser_AgeAuth(address, true, "성인인증");
    browser->onBrowserClosed.connect(this, &Panel_Auth::MyHide);
    browser->onJSCallback.connect(this, &Panel_Auth::MyOnReceivedMessage);
}

void Panel_Auth::MyOnReceivedMessage(const std::string& result) {
    if (result.find("success") != std::string::npos) {
        takeVerifiedPhone(result);
    } else if (result == "failed") {
        logPageFailure();
    } else if (result == "close") {
        // Closed first, because the callback may open the page again.
        const PopupCallBack callback = CallBack_Finish_;
        MyHide();
        if (callback) callback();
    }
}

void Panel_Auth::takeVerifiedPhone(const std::string& message) {
    const std::string phone = phoneIn(message);
    if (phone.empty()) {
        logPageFailure();
        return;
    }
    AuthManager::Instance().recordVerification({}, phone);
    SendFunctions::Send_Auth_Finish();
    MyHide();
}

void Panel_Auth::MyHide() {
    stopListening();
    CallBack_Finish_ = {};
    InAppBrowserBridge::GetInst()->CloseBrowser();
}

void Panel_Auth::stopListening() {
    const auto browser = InAppBrowserBridge::GetInst();
    browser->onBrowserClosed.disconnect(*this);
    browser->onJSCallback.disconnect(*this);
}

}  // namespace zelk
