#pragma once

#include <string>
#include <string_view>

#include "foundation/persistent_singleton.h"
#include "platform/device.h"

namespace zelk {

// The game's one way into the in-app browser. A screen connects to its signals when it opens a page, and disconnects
// when it hides.
class InAppBrowserBridge : public PersistentSingleton<InAppBrowserBridge> {
public:
    static constexpr std::string_view kNodeName = "InAppBrowserBridge";

    // An empty title gives the game's name. With a frame, the page fills that widget of a window, which then brings the
    // title and the way out.
    void OpenBrowser(const std::string& url, const std::string& title, Ref<Node> frame = {});
    // For pages that may need an upright screen. They show their own title.
    void OpenBrowser_AgeAuth(const std::string& url, bool IsPossibleOrentationChange, const std::string& title = {});
    void OpenBrowser_EventApply(const std::string& pUrl, int pEventSeq);
    bool ShowDEzedi(const std::string& url, std::string PayLoad);
    void CloseBrowser();

    void OnBrowserJSCallback(const std::string& callback);
    void OnBrowserFinishedLoading(const std::string& url);
    void OnBrowserFinishedLoadingWithError(const std::string& urlAndError);
    void OnAndroidBackButtonPressed();
    void OnBrowserClosed();

    Signal<const std::string&> onJSCallback;
    Signal<const std::string&> onBrowserFinishedLoading;
    Signal<const std::string&, const std::string&> onBrowserFinishedLoadingWithError;
    Signal<> onBrowserClosed;
    Signal<> onAndroidBackButtonPressed;
    // The payment page has closed, with this payload ("0" for none). The purchase manager sends the finish request,
    // then the shop repeats it up to kDEzediRepeats times while it waits for the result.
    Signal<const std::string&> onDEzediClosed;
    static constexpr int kDEzediRepeats = 5;

    bool IsInAppBrowser_DEzedi = false;

private:
    void awake() override;
    void OnReceiveMessage_EventApply(const std::string& result);

    std::string PayLoad_;
    platform::Orientation RemRotation = platform::Orientation::AutoRotation;
};

}  // namespace zelk
