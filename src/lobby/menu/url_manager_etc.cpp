/*
 * Opens the terms and community pages at the addresses last received from the server.
 */
#include "lobby/menu/url_manager_etc.h"

#include "foundation/const_values.h"
#include "foundation/enums/runtime_platform.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "net/web/in_app_browser_bridge.h"

namespace zelk {

void URL_Manager_ETC::openTerms() const {
    InAppBrowserBridge::GetInst()->OpenBrowser(Terms_URL_(), tr(STRING_NUMBER::WORD_GAME_PLAY_POLICY));
}

void URL_Manager_ETC::openCommunity() const {
    // On the two phone platforms the page opens in the in-app browser under a title; elsewhere the
    // device is handed the bare address.
    if (ConstValues::Platform_ == RuntimePlatform::Android || ConstValues::Platform_ == RuntimePlatform::IPhone) {
        InAppBrowserBridge::GetInst()->OpenBrowser(Cafe_URL_(), tr(STRING_NUMBER::WORD_CAFE));
    } else {
        platform::device().openUrl(Cafe_URL_());
    }
}

}  // namespace zelk
