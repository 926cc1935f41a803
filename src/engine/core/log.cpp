/*
 * Sends each line to a stderr console and to the registered listeners under one mutex. Listeners
 * add and remove themselves under the same mutex, so the list cannot change while write() walks
 * it.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <vector>

namespace zelk::engine::log {
namespace {

struct Sinks {
    Sinks() { console.set_pattern("%T.%e %^%L%$ %v"); }

    std::mutex mutex;
    // The sink is the single-threaded kind and does no locking of its own: write() must hold the
    // mutex.
    spdlog::logger console{"zelk", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<const Listener::Callback*> listeners;
};

Sinks& sinks() {
    static auto* const instance = new Sinks;  // Never freed: other statics log as they are destroyed.
    return *instance;
}

spdlog::level::level_enum consoleLevel(Level level) {
    switch (level) {
        case Level::Debug: return spdlog::level::debug;
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

// The lock is held through the callbacks and is not recursive, so a listener that logged would
// lock it twice.
void write(Level level, std::string_view line) {
    const std::scoped_lock lock(sinks().mutex);
    sinks().console.log(consoleLevel(level), line);
    for (const auto* listener : sinks().listeners) (*listener)(level, line);
}

void setConsoleLevel(Level level) {
    sinks().console.set_level(consoleLevel(level));
}

Listener::Listener(Callback callback) : callback_(std::move(callback)) {
    const std::scoped_lock lock(sinks().mutex);
    sinks().listeners.push_back(&callback_);
}

// Waits for a write() in progress on another thread, so callback_ is not destroyed while it runs.
Listener::~Listener() {
    const std::scoped_lock lock(sinks().mutex);
    std::erase(sinks().listeners, &callback_);
}

}  // namespace zelk::engine::log
