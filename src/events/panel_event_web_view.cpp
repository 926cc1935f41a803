/*
 * Shows the event web page inside a window of the game and carries out the moves the page asks
 * for. Show builds the address, opens the window, connects to the browser bridge and loads the
 * page in the window's well. The page's messages then arrive in OnReceivedMessage, which opens the
 * matching part of the lobby. IsWebViewShow_Event_ is 1 while the page is up, and the back key
 * goes by it; the ways of closing all set it to 0 and drop the bridge's signals.
 */
#include "events/panel_event_web_view.h"

#include <charconv>

#include "engine/core/log.h"
#include "events/panel_user_goal.h"
#include "family/panel_family_new.h"
#include "foundation/const_values.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/menu/panel_menu.h"
#include "net/packet_manager.h"
#include "net/web/browser_message.h"
#include "net/web/in_app_browser_bridge.h"
#include "net/web/web_view_manager.h"
#include "platform/browser/browser.h"
#include "platform/url.h"
#include "social/buddy_manager.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace zelk {
namespace {

// The whole text has to be a number that fits an int: "12" gives 12, while "12a", an empty text, a
// leading plus or a number too large gives nothing, as a missing key does.
std::optional<int> numberIn(const BrowserMessage& message, std::string_view key) {
    const auto found = message.args.find(key);
    if (found == message.args.end()) return std::nullopt;
    const std::string& text = found->second;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

void openGoalsTab(std::optional<int> sub) {
    Panel_UserGoal& goals = sharedWindow<Panel_UserGoal>();
    goals.Show();
    // Without a tab number, or with one not listed below, the goals window stays as Show left it.
    if (!sub) return;
    switch (*sub) {
        case 0: return goals.OnBTN_Daily();
        case 1: return goals.OnBTN_Quest();
        case 2: return goals.OnBTN_Coupon();
        case 3: return goals.OnBTN_CollectionMission();
        default: return;
    }
}

}  // namespace

// Adds the edition and then the language to the server's base address: the Korean edition in
// Japanese ends in "k-j", another edition in Chinese in "e-c". Languages without a case of their
// own get the English ending.
std::string Panel_EventWebView::pageAddress() {
    const std::string edition = WebViewManager::Instance().Url_Event_ + (ConstValues::IsKoreanEdition() ? "k-" : "e-");
    switch (SettingInfoManager::Instance().GetLanguage()) {
        case LANGUAGE_TYPE::KOREAN: return edition + "k";
        case LANGUAGE_TYPE::CHINESE: return edition + "c";
        case LANGUAGE_TYPE::JAPANESE: return edition + "j";
        default: return edition + "e";
    }
}

void Panel_EventWebView::bind(const ui::Layout& view) {
    Label_Title_ = view.find<ui::Label>("Label_Title_");
    Label_Loading_ = view.find<ui::Label>("Label_Loading_");
    Sprite_Page_ = view.find("Sprite_Page_");
    view.onClick("BTN_Exit", this, &Panel_EventWebView::OnBTN_Exit);
    // Message boxes wait while the page is up.
    PopupManager::GetInst()->holdPopupsWhile(*this, [this] { return isOpen(); });
    if (const auto pump = PacketManager::GetInst()) {
        pump->claimBackKey(BackKeyClaim::EventWebView, *this, [this] {
            // False tells that the key was not used here; it is claimed only while the page is up.
            if (WebViewManager::Instance().IsWebViewShow_Event_ == 0) return false;
            Hide_Destory();
            return true;
        });
    }
}

void Panel_EventWebView::Show(bool bCheck) {
    // The address is tested before anything is touched, so a refused one leaves the window, the
    // flag and the signals as they were.
    const std::string address = pageAddress();
    // The server's text is opened only as a web page.
    if (!platform::isWebUrl(address)) {
        log::warning("The event page's address is no web address: {}", address);
        return;
    }
    if (!isOpen()) open();
    Label_Title_->setText(tr(bCheck ? STRING_NUMBER::SHOW_AGAIN_EVENT : STRING_NUMBER::WORD_EVENT));
    Label_Loading_->setText(tr(STRING_NUMBER::WORD_LOADING));

    auto& views = WebViewManager::Instance();
    views.Language_Event_ = toInt(SettingInfoManager::Instance().GetLanguage());
    views.IsWebViewShow_Event_ = 1;

    InAppBrowserBridge& browser = *InAppBrowserBridge::GetInst();
    // Show may be called while the page is already up. Without dropping the earlier connections
    // first, one message could be handled twice.
    stopListening();
    // Connected before the page opens, so nothing it sends early is missed.
    browser.onBrowserClosed.connect(this, &Panel_EventWebView::Hide);
    browser.onJSCallback.connect(this, &Panel_EventWebView::OnReceivedMessage);
    // In the well, so that the title and the close button stay in reach.
    browser.OpenBrowser(address, tr(STRING_NUMBER::WORD_EVENT), Sprite_Page_);
}

void Panel_EventWebView::stopListening() {
    InAppBrowserBridge& browser = *InAppBrowserBridge::GetInst();
    browser.onBrowserClosed.disconnect(*this);
    browser.onJSCallback.disconnect(*this);
}

// Also runs when the browser reports that it was closed, so it does not ask the bridge to close
// it; onClosed sees to a page still lying in the well.
void Panel_EventWebView::Hide() {
    WebViewManager::Instance().IsWebViewShow_Event_ = 0;
    stopListening();
    if (isOpen()) Window::Hide();
}

void Panel_EventWebView::Hide_Destory() {
    // The signals go first: closing the browser could otherwise call back into Hide halfway
    // through this method.
    stopListening();
    InAppBrowserBridge::GetInst()->CloseBrowser();
    WebViewManager::Instance().IsWebViewShow_Event_ = 0;
    if (isOpen()) Window::Hide();
}

void Panel_EventWebView::onClosed() {
    // Repeated here so that a close that did not come through Hide or Hide_Destory leaves neither
    // the flag nor the connections behind.
    WebViewManager::Instance().IsWebViewShow_Event_ = 0;
    stopListening();
    // The page lies in the window's well, so it goes with the window.
    if (Sprite_Page_ && platform::browser().isOpenIn(*Sprite_Page_)) InAppBrowserBridge::GetInst()->CloseBrowser();
}

void Panel_EventWebView::OnBTN_Exit() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

// Acts on "move" messages with a readable panel number and ignores the rest. For example, panel 3
// with sub 2 closes the page and opens the goals window on its coupon tab.
void Panel_EventWebView::OnReceivedMessage(const std::string& text) {
    const BrowserMessage message(text);
    if (message.path != "move") return;
    const std::optional<int> panel = numberIn(message, "panel");
    if (!panel) return;
    PopupManager& popups = *PopupManager::GetInst();
    // Outside the lobby the page's windows are not there to open; the page still closes as asked.
    const auto lobby = LobbyEventReceiver::GetInst();
    switch (*panel) {
        case 1:
            popups.ClearAllPopup();
            if (lobby) lobby->OnBTN_Rank();
            return;
        case 3:
            popups.ClearAllPopup();
            Hide();
            // The goals window is opened last, after the popups are cleared and the page is
            // hidden, so neither step can close it. The sub number is optional.
            if (lobby) openGoalsTab(numberIn(message, "sub"));
            return;
        case 4:
            popups.ClearAllPopup();
            if (lobby) lobby->OnBTN_Mail();
            return Hide();
        case 5:
            popups.ClearAllPopup();
            if (lobby) popups.ShowStore(true);
            return Hide();
        case 8:
            // While the buddy feature is off the request is dropped whole, and the page stays
            // open.
            if (BuddyManager::Instance().IsUse_ != 1) return;
            if (lobby) sharedWindow<Panel_Family_NEW>().Show_Buddy();
            Hide();
            return popups.ClearAllPopup();
        case 9:
            // Needs no lobby: it only closes the menu, if that is open, and then the page.
            if (const auto menu = ifOpen<Panel_Menu>()) menu->Hide();
            Hide();
            return popups.ClearAllPopup();
        case 10:
            if (lobby) lobby->OnBTN_Spin();
            Hide();
            return popups.ClearAllPopup();
        default: return;
    }
}

}  // namespace zelk
