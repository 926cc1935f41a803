#pragma once

#include <string_view>

namespace zelk::engine {

// Logs the exception in flight as an error. Only inside a catch block.
void logCurrentException(std::string_view where);

// Runs one callback so that its failure is logged and costs nobody else their turn.
template <class Callback>
void guarded(std::string_view where, Callback&& callback) {
    try {
        callback();
    } catch (...) {
        logCurrentException(where);
    }
}

}  // namespace zelk::engine
