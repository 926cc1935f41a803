/*
 * Builds the waits that routines suspend on, each a condition that turns true, and starts, watches
 * and stops routines through the world's scheduler.
 */
#include "engine/core/routine.h"

#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace zelk::engine {
namespace {

// Sixty sixtieths must make a second although neither is exact.
constexpr double kTimeTolerance = 1e-6;

Wait waitOn(double (Clock::*time)() const, double duration) {
    const Clock& clock = gameClock();
    return {[&clock, time, frame = clock.frame(), end = (clock.*time)() + duration - kTimeTolerance] {
        // Needs a later frame as well as the time, so even a duration of 0 waits for the next
        // frame.
        return clock.frame() > frame && (clock.*time)() >= end;
    }};
}

// Both parameters are taken by value, so the coroutine's frame keeps them across the wait.
Routine callAfter(double delay, std::function<void()> callback) {
    co_await seconds(delay);
    callback();
}

}  // namespace

Wait seconds(double gameSeconds) {
    return waitOn(&Clock::now, gameSeconds);
}

Wait realSeconds(double realSeconds) {
    return waitOn(&Clock::realNow, realSeconds);
}

Wait frames(int count) {
    // From frame 10, a count of 3 ends at frame 13; zero or less counts as 1.
    return {[end = gameClock().frame() + std::max(count, 1)] { return gameClock().frame() >= end; }};
}

Wait nextFrame() {
    return frames(1);
}

Wait until(std::function<bool()> condition) {
    return {std::move(condition)};
}

void detail::PromiseBase::unhandled_exception() {
    // A routine with a caller keeps the exception for it; without one there is nobody to receive
    // it, so it is logged.
    if (caller) {
        failure = std::current_exception();
    } else {
        logCurrentException("routine");
    }
}

bool RoutineHandle::running() const {
    const auto state = state_.lock();
    // Also false once the state is gone or the owner has expired.
    return state && !state->stopped && state->owner.alive();
}

void RoutineHandle::stop() const {
    if (const auto state = state_.lock()) Scheduler::stop(*state);
}

Wait RoutineHandle::operator co_await() const {
    // The wait holds a copy of the handle, whose weak state does not keep the routine alive. It
    // also ends when the routine is stopped or its owner dies.
    return until([handle = *this] { return !handle.running(); });
}

RoutineHandle startRoutine(const Object& owner, Routine routine) {
    const RoutineHandle handle = world().scheduler().add(owner, std::move(routine));
    world().scheduler().runNewest();
    return handle;
}

RoutineHandle after(const Object& owner, double gameSeconds, std::function<void()> callback) {
    return startRoutine(owner, callAfter(gameSeconds, std::move(callback)));
}

}  // namespace zelk::engine
