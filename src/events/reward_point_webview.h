#pragma once

#include <string>

#include "engine/core/component.h"
#include "foundation/popup/popup_data.h"
#include "foundation/popup/shared_window.h"

namespace zelk {

// The reward-point page, which the server switches on for the lobby's button. When the page says it is closed, the
// callback runs; when the player closes the browser himself, it does not.
class RewardPointWebview : public Component {
public:
    static constexpr WindowTraits kWindow{"RewardPointWebview_", WindowKind::FullScreen, WindowHome::Scene};

    void Show(const std::string& EventPageUrl, const PopupCallBack& callback);
    void MyHide();
    void MyOnReceivedMessage(const std::string& text);

    bool isOpen() const { return open_; }

    // The page's address on the web server, with the edition and the user's id; empty where the path would lead to
    // another host or scheme.
    static std::string pageAddress(const std::string& EventPageUrl);

private:
    PopupCallBack CallBack_Finish_;
    bool open_ = false;
};

}  // namespace zelk
