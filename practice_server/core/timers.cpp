/*
 * Fires callbacks in order of due time, setting the clock to each one's time first; clearing an
 * entry's owner is what cancels it.
 */
#include "practice_server/core/timers.h"

#include <algorithm>

#include "engine/core/guard.h"

namespace zelk::practice {

bool Timers::Handle::pending() const {
    const auto entry = entry_.lock();
    return entry && entry->owner.alive();
}

void Timers::Handle::cancel() const {
    if (const auto entry = entry_.lock()) entry->owner = {};
}

Timers::Handle Timers::after(const engine::Object& owner, double seconds, std::function<void()> callback) {
    return at(owner, now_ + seconds, std::move(callback));
}

Timers::Handle Timers::at(const engine::Object& owner, double time, std::function<void()> callback) {
    auto entry = std::make_shared<Entry>(owner.lifetime(), std::move(callback));
    waiting_.emplace(std::max(time, now_), entry);
    return Handle(entry);
}

void Timers::advance(double now) {
    target_ = now;
    while (!waiting_.empty() && waiting_.begin()->first <= now) {
        // Taken out before the call, so a callback may add timers: one that renews itself each
        // second from 0 fires at 1, 2 and 3 within advance(3).
        const auto due = waiting_.extract(waiting_.begin());
        now_ = due.key();
        if (std::exchange(due.mapped()->owner, {}).alive()) engine::guarded("server timer", due.mapped()->callback);
    }
    now_ = std::max(now_, now);
}

}  // namespace zelk::practice
