/*
 * Shows the server's notice page in a frame with a close button and, if asked, a box that hides it
 * for a day. The window opens first and then the browser inside it, and the closing of either
 * brings the other down. While open, the window holds back popups and claims the back key.
 */
#include "lobby/notices/panel_web_view.h"

#include "foundation/const_values.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/setting_info_manager.h"
#include "lobby/notices/hidden_for_a_day.h"
#include "net/packet_manager.h"
#include "net/web/in_app_browser_bridge.h"
#include "net/web/web_view_manager.h"
#include "platform/browser/browser.h"
#include "ui/toggle.h"

namespace zelk {
namespace {

// One fixed pair of keys, so the hiding covers every edition and language of the page.
HiddenForADay hiding() {
    return {"Panel_WebView_", "Panel_WebView_Time_"};
}

std::string pageAddress() {
    // The Korean edition in Japanese ends in `k-j`; a language without a case stops after the
    // edition, as in `e-`.
    const std::string edition = WebViewManager::Instance().Url_ + (ConstValues::IsKoreanEdition() ? "k-" : "e-");
    switch (SettingInfoManager::Instance().GetLanguage()) {
        case LANGUAGE_TYPE::KOREAN: return edition + "k";
        case LANGUAGE_TYPE::ENGLISH: return edition + "e";
        case LANGUAGE_TYPE::CHINESE: return edition + "c";
        case LANGUAGE_TYPE::JAPANESE: return edition + "j";
        default: return edition;
    }
}

}  // namespace

void Panel_WebView::bind(const ui::Layout& view) {
    Sprite_Page_ = view.find("Sprite_Page_");
    CheckBox_Root_ = view.find("CheckBox_Root_");
    CheckButton_ = view.find<ui::Toggle>("CheckBox_Root_");
    view.onClick("BTN_Exit", this, &Panel_WebView::OnBTN_Exit);

    InAppBrowserBridge::GetInst()->onBrowserClosed.connect(this, &Window::Hide);
    // Message boxes wait while the page is up.
    PopupManager::GetInst()->holdPopupsWhile(*this, [this] { return isOpen(); });
    PacketManager::GetInst()->claimBackKey(BackKeyClaim::WebView, *this, [this] {
        // The claim outlives each showing, so it answers for the key only while the window is
        // open.
        if (!isOpen()) return false;
        Hide_Destory();
        return true;
    });
}

void Panel_WebView::Show(bool bCheck) {
    // Without bCheck a stored hiding is not looked at, and the page opens regardless.
    if (bCheck && hiding().check()) return Hide();
    CheckBox_Root_->setActive(bCheck);
    CheckButton_->setOn(false);
    open();
    WebViewManager::Instance().IsWebViewShow_ = 1;
    // In the well, not over the whole screen, so that the box and the close button can be reached.
    InAppBrowserBridge::GetInst()->OpenBrowser(pageAddress(), {}, Sprite_Page_);
}

void Panel_WebView::OnBTN_Exit() {
    // A window shown without the box cannot start a hiding.
    if (CheckBox_Root_->activeSelf() && CheckButton_->isOn()) hiding().begin();
    Hide();
}

void Panel_WebView::Hide_Destory() {
    Hide();
    // Also closes a browser outside the well, which onClosed() leaves alone.
    InAppBrowserBridge::GetInst()->CloseBrowser();
}

void Panel_WebView::onClosed() {
    WebViewManager::Instance().IsWebViewShow_ = 0;
    // The page is part of the window, so it does not outlive it.
    if (platform::browser().isOpenIn(*Sprite_Page_)) InAppBrowserBridge::GetInst()->CloseBrowser();
}

}  // namespace zelk
