/*
 * Asks the server for the general and the event web view and stores the answers for the screens to
 * read. The routes bind each result message to its receiver in WebViewManager.
 */
#include "net/web/web_view_manager.h"

#include "net/command.h"
#include "net/send_functions.h"

namespace zelk {

using Execute_SC_RST_WEB_VIEW = Command<SC_RST_WEB_VIEW, &WebViewManager::Receive_WebViewUse>;
using Execute_SC_RST_WEB_VIEW_EVENT = Command<SC_RST_WEB_VIEW_EVENT, &WebViewManager::Receive_EventWebViewUse>;

// Both messages share one record layout and differ only in their number, so each needs its own
// command type.
RouteTable webViewRoutes() {
    return routesOf<Execute_SC_RST_WEB_VIEW, Execute_SC_RST_WEB_VIEW_EVENT>();
}

void SendFunctions::ETC_Send_WebViewUse() {
    SendPacket(CS_REQ_WEB_VIEW{});
}

void SendFunctions::ETC_Send_EventWebViewUse() {
    SendPacket(CS_REQ_WEB_VIEW_EVENT{});
}

void WebViewManager::Receive_WebViewUse(const SC_RST_WEB_VIEW& record) {
    IsUse_ = record.IsUse_;
    Url_ = record.Url_;
    if (IsUse_Event_ == 1) IsFirstShow_ = 0;
}

void WebViewManager::Receive_EventWebViewUse(const SC_RST_WEB_VIEW_EVENT& record) {
    IsUse_Event_ = record.IsUse_;
    Url_Event_ = record.Url_;
    // A switched-on event view counts as not yet opened by itself.
    if (IsUse_Event_ == 1) IsFirstShow_ = 0;
}

// Takes plain values instead of a record, and no route above leads here: the caller has to unpack
// them.
void WebViewManager::Receive_FamilyWebViewUse(uint8_t IsUse, std::string Url) {
    IsUse_Family_ = IsUse;
    Url_Family_ = std::move(Url);
}

}  // namespace zelk
