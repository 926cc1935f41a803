#pragma once

#include <cstdint>

#include "engine/core/signal.h"
#include "foundation/base_singleton.h"

namespace zelk {

// What the lower layers tell the features without knowing them.
struct AppSignals : BaseSingleton<AppSignals> {
    // The server has stopped answering. Navigation disconnects and leads back to the start.
    Signal<> connectionLost;
    // The player has asked to log out. Navigation does it, and raises loggedOut for features to forget the account.
    Signal<> logOutRequested;
    Signal<> loggedOut;
    // A balance in UserInfoManager is worth redrawing. Whoever writes one raises this when the change may be seen.
    Signal<> moneyChanged;
    // The server has sent the nickname, level, membership or balances anew.
    Signal<> userInfoChanged;
    Signal<int32_t> couponCountChanged;
    // A switch of the settings window has moved.
    Signal<> settingsChanged;
    // Asks the current table to cover itself against touches, or to stop.
    Signal<bool> tableBlockRequested;
};

inline AppSignals& appSignals() {
    return AppSignals::Instance();
}

}  // namespace zelk
