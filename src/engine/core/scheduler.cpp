/*
 * Drives started coroutines from wait to wait. Adding a routine takes over its suspended frame,
 * runNewest carries it to its first wait, and resumeReady asks each condition once and resumes
 * what may go on. The loop and the awaiters work together through the shared RoutineState: calls
 * and returns move leaf, waits fill ready.
 */
#include "engine/core/scheduler.h"

#include "engine/core/guard.h"

namespace zelk::engine {
namespace {

bool mayContinue(const RoutineState& routine) {
    return routine.leaf && !routine.stopped && routine.owner.alive();
}

bool isReady(RoutineState& routine) {
    bool ready = false;
    routine.executing = true;
    try {
        ready = routine.ready();
    } catch (...) {
        logCurrentException("routine's condition");
        routine.stopped = true;
    }
    routine.executing = false;
    return ready;
}

}  // namespace

RoutineHandle Scheduler::add(const Object& owner, Routine routine) {
    const auto handle = routine.release();
    const auto& state = routines_.emplace_back(std::make_shared<RoutineState>(owner.lifetime(), handle, handle));
    handle.promise().state = state.get();
    return RoutineHandle(state);
}

void Scheduler::runNewest() {
    // A copy of the pointer, as the routine may start others and make routines_ move its elements.
    const auto routine = routines_.back();
    run(*routine);
}

void Scheduler::resumeReady() {
    // By index: a routine may start others, which have just had their turn.
    for (size_t i = 0, count = routines_.size(); i < count; ++i) {
        RoutineState& routine = *routines_[i];
        if (mayContinue(routine) && isReady(routine)) run(routine);
        if (!mayContinue(routine)) stop(routine);
    }
    std::erase_if(routines_, [](const auto& routine) { return !routine->root; });
}

void Scheduler::stopAll() {
    for (size_t i = 0; i < routines_.size(); ++i) stop(*routines_[i]);
}

void Scheduler::stop(RoutineState& routine) {
    routine.stopped = true;
    // A coroutine cannot be destroyed while it runs, so it is only marked; run comes back here
    // once it has suspended.
    if (routine.executing) return;
    routine.ready = nullptr;
    // Destroying the root also destroys the calls it waits in, whose Task objects live in their
    // callers' frames.
    if (routine.root) std::exchange(routine.root, {}).destroy();
}

void Scheduler::run(RoutineState& routine) {
    routine.ready = nullptr;
    routine.executing = true;
    // Calls and returns between nested routines all pass through here, so the stack stays flat.
    while (mayContinue(routine) && !routine.ready) routine.leaf.resume();
    routine.executing = false;
    if (!mayContinue(routine)) stop(routine);
}

}  // namespace zelk::engine
