#pragma once

#include <cstdint>
#include <string>

#include "foundation/base_singleton.h"
#include "net/route.h"
#include "net/wire/packet.h"

namespace zelk {

namespace ETC_MSG_C2S {
inline constexpr Number REQ_WEB_VIEW{28};
inline constexpr Number REQ_WEB_VIEW_EVENT{29};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_WEB_VIEW{39};
inline constexpr Number RESULT_WEB_VIEW_EVENT{40};
}  // namespace ETC_MSG_S2C

struct WebViewUse : PacketBase2_S {
    uint8_t IsUse_{};
    Text<128> Url_{};
};
ZELK_RECORD(WebViewUse, 269, IsUse_, Url_);

using SC_RST_WEB_VIEW = As<WebViewUse, Domain::Etc, ETC_MSG_S2C::RESULT_WEB_VIEW>;
using SC_RST_WEB_VIEW_EVENT = As<WebViewUse, Domain::Etc, ETC_MSG_S2C::RESULT_WEB_VIEW_EVENT>;
using CS_REQ_WEB_VIEW = Request<Domain::Etc, ETC_MSG_C2S::REQ_WEB_VIEW>;
using CS_REQ_WEB_VIEW_EVENT = Request<Domain::Etc, ETC_MSG_C2S::REQ_WEB_VIEW_EVENT>;

namespace SendFunctions {
void ETC_Send_WebViewUse();
void ETC_Send_EventWebViewUse();
}  // namespace SendFunctions

RouteTable webViewRoutes();

// Which of the operator's web views the server has switched on, and where they are. The screen that shows one sets its
// "showing" flag and its language.
class WebViewManager : public BaseSingleton<WebViewManager> {
public:
    void Receive_WebViewUse(const SC_RST_WEB_VIEW& record);
    void Receive_EventWebViewUse(const SC_RST_WEB_VIEW_EVENT& record);
    void Receive_FamilyWebViewUse(uint8_t IsUse, std::string Url);

    // Notices and the message board.
    uint8_t IsUse_ = 0;
    std::string Url_;
    uint8_t IsWebViewShow_ = 0;
    int Language_ = 0;

    uint8_t IsUse_Event_ = 0;
    std::string Url_Event_;
    uint8_t IsWebViewShow_Event_ = 0;
    int Language_Event_ = 0;
    // 1 once the event view has opened by itself after login.
    uint8_t IsFirstShow_ = 0;

    uint8_t IsUse_Family_ = 0;
    std::string Url_Family_;
    uint8_t IsWebViewShow_Family_ = 0;
    int Language_Family_ = 0;
};

}  // namespace zelk
