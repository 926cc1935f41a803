/*
 * Keeps one process-wide gate, a promise and its shared future, behind a mutex: hold() closes it,
 * release() opens it, and released() hands out the current future.
 */
#include "engine/core/late_work.h"

#include <mutex>
#include <optional>

namespace zelk::engine {
namespace {

struct Held {
    std::mutex guarded;
    std::optional<std::promise<void>> holding;
    // Starts out fulfilled, so work passes straight through when hold() was never called.
    std::shared_future<void> released = [] {
        std::promise<void> kept;
        kept.set_value();
        return kept.get_future().share();
    }();
};

Held& held() {
    static Held state;
    return state;
}

}  // namespace

void LateWork::hold() {
    Held& state = held();
    const std::scoped_lock lock(state.guarded);
    if (state.holding) return;
    state.released = state.holding.emplace().get_future().share();
}

void LateWork::release() {
    Held& state = held();
    const std::scoped_lock lock(state.guarded);
    if (!state.holding) return;
    // The value goes in before reset(), as a promise destroyed without one leaves a broken_promise
    // error in its future.
    state.holding->set_value();
    state.holding.reset();
}

std::shared_future<void> LateWork::released() {
    Held& state = held();
    const std::scoped_lock lock(state.guarded);
    return state.released;
}

}  // namespace zelk::engine
