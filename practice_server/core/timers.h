#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/ref.h"

namespace zelk::practice {

// The server's clock and what waits on it. Time moves only when it is told to, so a test can run it at any speed.
class Timers {
    struct Entry;

public:
    // Dropping a handle cancels nothing.
    class Handle {
    public:
        Handle() = default;
        bool pending() const;
        void cancel() const;

    private:
        friend class Timers;
        explicit Handle(std::weak_ptr<Entry> entry) : entry_(std::move(entry)) {}

        std::weak_ptr<Entry> entry_;
    };

    // Seconds since the server started.
    double now() const { return now_; }
    // Where the clock is heading while it fires what is due on the way; now() between advances.
    double advancingTo() const { return std::max(now_, target_); }

    // Calls back once, unless the owner is gone by then. Calls that are due together keep their order.
    Handle after(const engine::Object& owner, double seconds, std::function<void()> callback);
    Handle at(const engine::Object& owner, double time, std::function<void()> callback);

    // Each callback sees its own due time as now, so a chain of timers does not drift.
    void advance(double now);

private:
    struct Entry {
        engine::Lifetime owner;
        std::function<void()> callback;
    };

    double now_ = 0;
    double target_ = 0;
    std::multimap<double, std::shared_ptr<Entry>> waiting_;
};

}  // namespace zelk::practice
