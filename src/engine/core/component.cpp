/*
 * Drives a component's life from awake to destruction. Changes to its state pass through
 * refreshLive, which compares the wanted liveness with the current one and calls onEnable or
 * onDisable only on a change. Callbacks run guarded, so one that throws is logged and the steps
 * after it still happen.
 */
#include "engine/core/component.h"

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace zelk::engine {
namespace {

void remember(std::vector<RoutineHandle>& handles, const RoutineHandle& handle) {
    // Drops ended handles first, so the list does not grow with every routine started.
    std::erase_if(handles, [](const RoutineHandle& old) { return !old.running(); });
    handles.push_back(handle);
}

void stopAll(std::vector<RoutineHandle>& handles) {
    // The list is emptied before anything stops, so the loop walks its own copy.
    for (const RoutineHandle& handle : std::exchange(handles, {})) handle.stop();
}

}  // namespace

void Component::setEnabled(bool enabled) {
    if (enabled != enabled_) markShown();
    enabled_ = enabled;
    refreshLive();
}

void Component::destroy() {
    if (dying_) return;
    finish();
    expire();
    node_->release(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (dying_ || !node_->activeInHierarchy()) {
        log::debug("{} is inactive: a routine was not started", node_->name());
        return {};
    }
    const RoutineHandle handle = world().scheduler().add(*this, std::move(routine));
    remember(routines_, handle);
    world().scheduler().runNewest();
    return handle;
}

void Component::stopAllRoutines() {
    stopAll(routines_);
}

RoutineHandle Component::after(double gameSeconds, std::function<void()> callback) {
    const RoutineHandle handle = engine::after(*this, gameSeconds, std::move(callback));
    remember(delayedCalls_, handle);
    return handle;
}

void Component::cancelDelayedCalls() {
    stopAll(delayedCalls_);
}

void Component::runAwake() {
    if (dying_) return;
    guarded(node_->name(), [this] { awake(); });
    // Set only after awake returns, so a setEnabled inside it cannot bring onEnable forward.
    awake_ = true;
    refreshLive();
}

void Component::refreshLive() {
    const bool live = awake_ && enabled_ && !dying_ && node_->activeInHierarchy();
    if (live == live_) return;
    markShown();
    // Stored before the callback, so a nested refresh, as from setEnabled within onEnable,
    // compares against the new state.
    live_ = live;
    if (live) world().enlist(*this);
    guarded(node_->name(), [&] { live ? onEnable() : onDisable(); });
}

void Component::finish() {
    // Marking it dying first makes refreshLive see it as not live, so onDisable precedes
    // onDestroy, and a second call does nothing.
    if (std::exchange(dying_, true)) return;
    refreshLive();
    guarded(node_->name(), [this] { onDestroy(); });
    stopAllRoutines();
    cancelDelayedCalls();
}

}  // namespace zelk::engine
