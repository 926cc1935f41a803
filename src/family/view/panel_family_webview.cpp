/*
 * Shows the family help page in the in-app browser and keeps panel, browser and the shared
 * IsWebViewShow_Family_ flag in step. Show opens the panel, raises the flag and listens for the
 * browser's closing, which leads to Hide; the back key goes through Hide_Destory, which closes the
 * browser itself.
 */
#include "family/view/panel_family_webview.h"

#include "family/family_addresses.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "net/packet_manager.h"
#include "net/web/in_app_browser_bridge.h"
#include "net/web/web_view_manager.h"
#include "ui/layout.h"

namespace zelk {

void Panel_Family_WebView::bind(const ui::Layout& view) {
    view.onClick("BTN_Exit", this, &Panel_Family_WebView::OnBTN_Exit);
    // While the page is up the back key closes the browser with the panel, after any other page that is open.
    PacketManager::GetInst()->claimBackKey(BackKeyClaim::FamilyWebView, *this, [this] {
        // Returning false leaves the back key unused here, while true reports it as handled.
        if (WebViewManager::Instance().IsWebViewShow_Family_ != 1) return false;
        Hide_Destory();
        return true;
    });
}

void Panel_Family_WebView::Show(int page) {
    open();
    view().setText("Label_Title_", tr("WORD_FAMILY_HELP"));
    view().setText("Label_Loading_", tr("WORD_LOADING"));
    auto& web = WebViewManager::Instance();
    web.Language_Family_ = static_cast<int>(SettingInfoManager::Instance().GetLanguage());
    web.IsWebViewShow_Family_ = 1;
    const auto browser = InAppBrowserBridge::GetInst();
    // The browser is a shared instance, so a connection from an earlier Show is dropped before a
    // new one is made.
    browser->onBrowserClosed.disconnect(*this);
    browser->onBrowserClosed.connect(this, [this] { Hide(); });
    // Only a web address from the server is opened.
    const std::string url = FamilyHelpURL(page);
    // The flag and the connection are already set here, so Hide is needed to undo both.
    if (url.empty()) {
        Hide();
        return;
    }
    browser->OpenBrowser(url, tr("WORD_FAMILY_HELP"));
}

void Panel_Family_WebView::Hide() {
    WebViewManager::Instance().IsWebViewShow_Family_ = 0;
    InAppBrowserBridge::GetInst()->onBrowserClosed.disconnect(*this);
    close();
}

void Panel_Family_WebView::Hide_Destory() {
    const auto browser = InAppBrowserBridge::GetInst();
    // Disconnected before closing, so that the browser's closed signal does not call Hide in the
    // middle of this method.
    browser->onBrowserClosed.disconnect(*this);
    browser->CloseBrowser();
    WebViewManager::Instance().IsWebViewShow_Family_ = 0;
    close();
}

void Panel_Family_WebView::OnBTN_Exit() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

}  // namespace zelk
