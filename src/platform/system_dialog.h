#pragma once

#include "engine/core/signal.h"

namespace zelk::platform {

// Counts what covers the game on the system's behalf: the browser, a sign-in, a store, an ad, the picture picker.
// The time a player spends there is not time spent waiting for the server.
class SystemDialogs {
public:
    bool anyOpen() const { return open_ > 0; }

    void opened() {
        if (++open_ == 1) changed.emit(true);
    }

    void closed() {
        if (--open_ == 0) changed.emit(false);
    }

    // Raised when the first one opens and when the last one closes.
    Signal<bool> changed;

private:
    int open_ = 0;
};

SystemDialogs& systemDialogs();

}  // namespace zelk::platform
