/*
 * Opens the in-app browser in one of four styles and passes the browser's events on to the game as
 * signals of its own. The Open and Show methods set IsInAppBrowser_DEzedi first, because
 * OnBrowserClosed reads it to decide whether a payment has to be reported. Pages that change the
 * screen rotation store the old orientation in RemRotation, and CloseBrowser puts it back. awake
 * makes the connections to the browser, so it has to run before any event can arrive.
 */
#include "net/web/in_app_browser_bridge.h"

#include <fmt/format.h>

#include <utility>

#include "foundation/const_values.h"
#include "foundation/enums/language_type.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "platform/browser/browser.h"
#include "platform/url.h"

namespace zelk {
namespace {

using platform::Orientation;

// Our own sites answer in the game's language, and their pages need no address under the title.
void open(const std::string& url, platform::BrowserOptions options) {
    // Every language but Korean is served as English.
    options.language = StringManager::Instance().language() == LANGUAGE_TYPE::KOREAN ? "ko" : "en";
    for (const std::string* site :
         {&ConstValues::InitWebServerIP_, &ConstValues::WebServerIP_, &ConstValues::NodeServerIP}) {
        // Server addresses that are not configured are left out, so the list holds no empty entry.
        if (!site->empty()) options.ownSites.push_back(*site);
    }
    platform::browser().open(platform::escapeUrl(url), std::move(options));
}

void allowPortrait(bool andLandscape) {
    // Replaces the whole rotation record, so the landscapes are switched off too unless
    // andLandscape asks for them.
    platform::device().rotation() = {.orientation = Orientation::AutoRotation,
                                     .allowLandscape = andLandscape,
                                     .allowPortrait = true,
                                     .allowPortraitUpsideDown = true};
}

// The report is cut at its commas, so the address must hold none.
std::string errorReport(std::string_view url, std::string_view error) {
    std::string report;
    // An address "x,y" with the error "lost, retry" gives "x%2Cy,lost, retry", which the receiver
    // cuts into "x%2Cy" and "lost".
    for (const char character : url) report += character == ',' ? "%2C" : std::string(1, character);
    return fmt::format("{},{}", report, error);
}

}  // namespace

void InAppBrowserBridge::awake() {
    platform::Browser& browser = platform::browser();
    browser.message.connect(this, &InAppBrowserBridge::OnBrowserJSCallback);
    browser.finishedLoading.connect(this, &InAppBrowserBridge::OnBrowserFinishedLoading);
    // The browser reports address and error apart, while the handler takes one text, so they are
    // joined here and cut again there.
    browser.failedLoading.connect(this, [this](const std::string& url, const std::string& error) {
        OnBrowserFinishedLoadingWithError(errorReport(url, error));
    });
    browser.backKeyPressed.connect(this, &InAppBrowserBridge::OnAndroidBackButtonPressed);
    browser.closed.connect(this, &InAppBrowserBridge::OnBrowserClosed);
}

void InAppBrowserBridge::OpenBrowser(const std::string& url, const std::string& title, Ref<Node> frame) {
    // Cleared so that closing an ordinary page is not reported as the end of a payment.
    IsInAppBrowser_DEzedi = false;
    open(url, {.title = title.empty() ? tr(STRING_NUMBER::GAME_NAME) : title,
               .backButtonText = tr(STRING_NUMBER::WORD_BACK),
               .frame = std::move(frame)});
}

void InAppBrowserBridge::OpenBrowser_AgeAuth(const std::string& url, bool IsPossibleOrentationChange,
                                             const std::string& /*title*/) {
    IsInAppBrowser_DEzedi = false;
    // Remembered before allowPortrait overwrites the rotation record; read afterwards, it would
    // always be AutoRotation or whatever the new record holds.
    RemRotation = platform::device().rotation().orientation;
    if (IsPossibleOrentationChange) allowPortrait(/*andLandscape=*/true);
    open(url, {.pinchZoom = true});
}

void InAppBrowserBridge::OpenBrowser_EventApply(const std::string& pUrl, int pEventSeq) {
    IsInAppBrowser_DEzedi = false;
    RemRotation = platform::device().rotation().orientation;
    allowPortrait(/*andLandscape=*/false);
    const auto& user = UserInfoManager::Instance();
    // The id and the nickname are encoded one by one, since a "&" or "=" in a nickname would
    // otherwise start a new argument.
    open(ui::format("{0}?ClientType={1}&UserID={2}&UserName={3}&EventSeq={4}", pUrl, toInt(ConstValues::CLIENT_TYPE_),
                    platform::percentEncode(user.UserID_), platform::percentEncode(user.UserNick_), pEventSeq),
         {.pinchZoom = true, .portraitOnly = true});

    // Disconnected first, so that opening a second event page does not leave two connections and
    // run each handler twice.
    onJSCallback.disconnect(*this);
    onJSCallback.connect(this, &InAppBrowserBridge::OnReceiveMessage_EventApply);
    onBrowserClosed.disconnect(*this);
    // Also covers a page that the player closes without the "close" message: the rotation is still
    // turned back. CloseBrowser can therefore run when the browser is already closed.
    onBrowserClosed.connect(this, &InAppBrowserBridge::CloseBrowser);
}

void InAppBrowserBridge::OnReceiveMessage_EventApply(const std::string& result) {
    if (result == "close") CloseBrowser();
}

bool InAppBrowserBridge::ShowDEzedi(const std::string& url, std::string PayLoad) {
    IsInAppBrowser_DEzedi = true;
    // Kept until the browser closes, when OnBrowserClosed hands it to the listeners of
    // onDEzediClosed.
    PayLoad_ = std::move(PayLoad);
    open(url, {.hidesTopBar = true, .portraitOnly = true});
    return true;
}

void InAppBrowserBridge::CloseBrowser() {
    platform::browser().close();
    // Turned back first, so that the screen does not stay upright when only the landscapes are allowed again.
    platform::device().rotation().orientation = RemRotation;
    // The default record then decides which orientations are allowed again, for all pages alike.
    platform::device().rotation() = platform::ScreenRotation{};
}

void InAppBrowserBridge::OnBrowserJSCallback(const std::string& callback) {
    onJSCallback.emit(callback);
}

void InAppBrowserBridge::OnBrowserFinishedLoading(const std::string& url) {
    onBrowserFinishedLoading.emit(url);
}

void InAppBrowserBridge::OnBrowserFinishedLoadingWithError(const std::string& urlAndError) {
    const size_t comma = urlAndError.find(',');
    // A report without a comma has no error part and is dropped without a signal.
    if (comma == std::string::npos) return;
    const std::string rest = urlAndError.substr(comma + 1);
    // Only the text up to the next comma counts as the error; anything after it is left out.
    onBrowserFinishedLoadingWithError.emit(urlAndError.substr(0, comma), rest.substr(0, rest.find(',')));
}

void InAppBrowserBridge::OnAndroidBackButtonPressed() {
    onAndroidBackButtonPressed.emit();
}

void InAppBrowserBridge::OnBrowserClosed() {
    // Payload and flag are taken out before any signal goes out, so a listener that opens another
    // page at once does not have its new values wiped, and one payment is reported once. The
    // payload is cleared after ordinary pages as well.
    const std::string payload = std::exchange(PayLoad_, {});
    // Comes before onBrowserClosed, so payment listeners hear of the close ahead of the general
    // ones.
    if (std::exchange(IsInAppBrowser_DEzedi, false)) onDEzediClosed.emit(payload.empty() ? "0" : payload);
    onBrowserClosed.emit();
}

}  // namespace zelk
