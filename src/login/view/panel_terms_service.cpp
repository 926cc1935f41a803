/*
 * Collects the agreement and then runs the step that was waiting for it. Show stores that step and
 * clears the marks, and the agree button refuses to go on until they are set.
 */
#include "login/view/panel_terms_service.h"

#include <algorithm>

#include "foundation/const_values.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "login/login_flow.h"
#include "net/web/in_app_browser_bridge.h"
#include "ui/layout.h"

namespace zelk {

void Panel_Terms_Service::bind(const ui::Layout& view) {
    Check_ = view.findAll<ui::Toggle>("Check_");
    for (const auto& check : Check_) check->changed.connect(this, &Panel_Terms_Service::OnBTN_Check_All);
    view.onClick("BTN_View", this, &Panel_Terms_Service::OnBTN_View);
    view.onClick("BTN_View_Terms", this, &Panel_Terms_Service::OnBTN_View_Terms);
    view.onClick("BTN_Agree", this, &Panel_Terms_Service::OnBTN_Ok);
}

void Panel_Terms_Service::Show(std::function<void()> onCallBack) {
    // Replaces a step left from an earlier showing that ended without agreement.
    OkCallBack_ = std::move(onCallBack);
    OnBTN_Check_All(false);
    open();
}

void Panel_Terms_Service::OnBTN_Check_All(bool on) {
    for (const auto& check : Check_) check->setOn(on);
}

void Panel_Terms_Service::OnBTN_View() {
    InAppBrowserBridge::GetInst()->OpenBrowser(ConstValues::InitWebServerIP_ + "/policy/personal_information.html", {});
}

// Each of the two agreements can be read before it is given.
void Panel_Terms_Service::OnBTN_View_Terms() {
    InAppBrowserBridge::GetInst()->OpenBrowser(ConstValues::InitWebServerIP_ + "/policy/terms_of_service.html", {});
}

void Panel_Terms_Service::OnBTN_Ok() {
    const bool agreed = std::ranges::all_of(Check_, [](const auto& check) { return check->isOn(); });
    if (!login::require(agreed, STRING_NUMBER::TERMS_OF_SERVICE_HAVE_TO_AGREE)) return;
    // Recorded before the step runs, because a route may come through Check_Terms_Service again
    // after the auth window and should not be asked twice.
    UserInfoManager::Instance().Set_Terms_Service(kAgreed);
    Hide();
    // Taken out before the call, so it runs once at most, and a step that shows this window again
    // can store a new one.
    if (const auto next = std::exchange(OkCallBack_, {})) next();
}

}  // namespace zelk
