#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/ref.h"

namespace zelk::engine {

// One started routine, with whatever it has called and is waiting in.
struct RoutineState {
    Lifetime owner;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;
    // What the leaf waits for; empty when it can go on at once.
    std::function<bool()> ready;
    bool stopped = false;
    bool executing = false;
};

// What a routine awaits in order to sleep until `ready` holds. It is asked once a frame.
struct [[nodiscard]] Wait {
    std::function<bool()> ready;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        // A wait that is over already still suspends, so that a stopped routine ends here.
        if (!ready()) waiting.promise().state->ready = std::move(ready);
    }
    void await_resume() const {}
};

// These take at least one frame.
Wait seconds(double gameSeconds);
Wait realSeconds(double realSeconds);
Wait frames(int count);
Wait nextFrame();

// Takes no time when the condition holds already.
Wait until(std::function<bool()> condition);

namespace detail {

struct PromiseBase {
    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> finished) noexcept {
            finished.promise().state->leaf = finished.promise().caller;
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception();

    RoutineState* state = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr failure;
};

template <class T>
struct PromiseResult : PromiseBase {
    void return_value(T value) { result = std::move(value); }
    T takeResult() { return std::move(*result); }

    std::optional<T> result;
};

template <>
struct PromiseResult<void> : PromiseBase {
    void return_void() {}
    void takeResult() {}
};

}  // namespace detail

// A function that can wait. It does nothing until it is started or awaited, and it takes its arguments by value.
// Never write one as a capturing lambda: the captures die at its first wait.
template <class T>
class [[nodiscard("a routine does nothing until it is started or awaited")]] Task {
public:
    struct promise_type : detail::PromiseResult<T> {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle_(other.release()) {}
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> caller) {
        handle_.promise().state = caller.promise().state;
        handle_.promise().caller = caller;
        handle_.promise().state->leaf = handle_;
    }
    T await_resume() {
        if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
        return handle_.promise().takeResult();
    }

    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Task(Handle handle) : handle_(handle) {}

    Handle handle_;
};

using Routine = Task<void>;

// Refers to a started routine or a delayed call; dropping it stops nothing. Awaiting it waits for the end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool running() const;
    // From inside the routine itself, it ends at its next wait.
    void stop() const;

    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineState> state_;
};

// Runs the routine up to its first wait, and on from there for as long as the owner lives.
// A component uses its own startRoutine, which also ends with deactivation.
RoutineHandle startRoutine(const Object& owner, Routine routine);

// Calls back once, that much game time from now, unless the owner is gone by then.
RoutineHandle after(const Object& owner, double gameSeconds, std::function<void()> callback);

}  // namespace zelk::engine

namespace zelk {
using engine::frames;
using engine::nextFrame;
using engine::realSeconds;
using engine::Routine;
using engine::RoutineHandle;
using engine::seconds;
using engine::Task;
using engine::until;
}  // namespace zelk
