/*
 * Opens a page of the web server in the in-app browser and listens to what the page reports. Show
 * builds the address, subscribes to the browser's two signals and keeps the caller's callback. A
 * "close" message or the browser's own closing signal then leads to MyHide, which takes all of
 * that back.
 */
#include "events/reward_point_webview.h"

#include "engine/core/log.h"
#include "foundation/const_values.h"
#include "foundation/user_info_manager.h"
#include "net/web/in_app_browser_bridge.h"
#include "platform/url.h"
#include "ui/text/format.h"

namespace zelk {

std::string RewardPointWebview::pageAddress(const std::string& EventPageUrl) {
    // The path stays a path of the web server: glued on as it came, "@host" or ".host" would send the user's id
    // elsewhere.
    const std::string path = EventPageUrl.starts_with('/') ? EventPageUrl : "/" + EventPageUrl;
    const std::string address =
        ui::format("{0}{1}?ClientType={2}&UserID={3}", ConstValues::WebServerIP_, path,
                   toInt(ConstValues::CLIENT_TYPE_), platform::percentEncode(UserInfoManager::Instance().UserID_));
    // The finished address is checked as a whole: it must be a web URL with the web server's own
    // host. The empty string is how Show learns of a refusal.
    if (!platform::isWebUrl(address) || platform::urlHost(address) != platform::urlHost(ConstValues::WebServerIP_)) {
        return {};
    }
    return address;
}

void RewardPointWebview::Show(const std::string& EventPageUrl, const PopupCallBack& callback) {
    const std::string address = pageAddress(EventPageUrl);
    if (address.empty()) {
        log::warning("The reward-point page's address leaves the web server: {}", EventPageUrl);
        return;
    }
    InAppBrowserBridge& browser = *InAppBrowserBridge::GetInst();
    // Show can run again without a MyHide between, so the old subscriptions go before the new ones
    // are made.
    browser.onBrowserClosed.disconnect(*this);
    browser.onJSCallback.disconnect(*this);
    browser.onBrowserClosed.connect(this, &RewardPointWebview::MyHide);
    browser.onJSCallback.connect(this, &RewardPointWebview::MyOnReceivedMessage);
    open_ = true;
    browser.OpenBrowser_AgeAuth(address, false, "Reward Point");
    CallBack_Finish_ = callback;
}

void RewardPointWebview::MyOnReceivedMessage(const std::string& text) {
    log::warning("*** RewardPointWebview.MyOnReceivedMessage({})", text);
    // "success" may stand anywhere in the text, while the other two words must be the whole of it.
    // Only "close" ends the page.
    if (text.find("success") != std::string::npos) {
        log::info("성공");
    } else if (text == "failed") {
        log::info("실패");
    } else if (text == "close") {
        // Called through a copy, because the callback may replace or clear the member while it
        // runs. It comes before MyHide, which empties the member.
        if (const PopupCallBack finish = CallBack_Finish_) finish();
        MyHide();
    }
}

void RewardPointWebview::MyHide() {
    log::info("*** MyHide()");
    InAppBrowserBridge& browser = *InAppBrowserBridge::GetInst();
    // Disconnected before CloseBrowser, so that a closing signal raised by that call does not lead
    // back here.
    browser.onBrowserClosed.disconnect(*this);
    browser.onJSCallback.disconnect(*this);
    CallBack_Finish_ = {};
    open_ = false;
    browser.CloseBrowser();
}

}  // namespace zelk
