/*
 * Keeps one shared future for the latest window opening: begin replaces it and done copies it out,
 * both under the same mutex.
 */
#include "engine/core/after_driver.h"

#include <mutex>

namespace zelk::engine {
namespace {

std::mutex guarded;

std::shared_future<void> ready() {
    // Already kept, so a wait before the first begin returns at once.
    std::promise<void> kept;
    kept.set_value();
    return kept.get_future().share();
}

std::shared_future<void>& latest() {
    static std::shared_future<void> loading = ready();
    return loading;
}

}  // namespace

std::promise<void> DriverLoading::begin() {
    std::promise<void> loading;
    const std::scoped_lock lock(guarded);
    latest() = loading.get_future().share();
    return loading;
}

std::shared_future<void> DriverLoading::done() {
    const std::scoped_lock lock(guarded);
    return latest();
}

}  // namespace zelk::engine
