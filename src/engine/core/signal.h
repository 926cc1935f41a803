#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/ref.h"

namespace zelk::engine {

// Calls its listeners in the order they connected. A connection ends with its owner. Listeners may connect,
// disconnect, or destroy the signal while it is raised.
template <class... Args>
class Signal {
public:
    Signal() = default;
    // Listeners stay with the original, so a cloned widget starts with none.
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }
    ~Signal() { clear(); }

    void connect(const Object& owner, std::function<void(Args...)> listener) {
        std::erase_if(slots_, [](const auto& slot) { return !slot->lifetime.alive(); });
        slots_.push_back(std::make_shared<Slot>(&owner, owner.lifetime(), std::move(listener)));
    }

    void connect(const Object* owner, std::function<void(Args...)> listener) { connect(*owner, std::move(listener)); }

    template <class Owner, class Base, class... Params>
    void connect(Owner* owner, void (Base::*method)(Params...)) {
        connect(*owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void disconnect(const Object& owner) {
        for (const auto& slot : slots_) {
            if (slot->owner == &owner) slot->lifetime = {};
        }
    }

    void clear() {
        for (const auto& slot : slots_) slot->lifetime = {};
        slots_.clear();
    }

    bool empty() const {
        for (const auto& slot : slots_) {
            if (slot->lifetime.alive()) return false;
        }
        return true;
    }

    void emit(Args... args) const {
        if (slots_.empty()) return;
        const auto snapshot = slots_;
        for (const auto& slot : snapshot) {
            if (slot->lifetime.alive()) guarded("signal", [&] { slot->listener(args...); });
        }
    }

private:
    struct Slot {
        const Object* owner;
        Lifetime lifetime;
        std::function<void(Args...)> listener;
    };

    std::vector<std::shared_ptr<Slot>> slots_;
};

// Wraps a callback so that it does nothing once its owner is gone: for handing to a popup, a request or a timer.
template <class Callback>
auto whileAlive(const Object& owner, Callback callback) {
    return [lifetime = owner.lifetime(), callback = std::move(callback)](auto&&... args) mutable
               -> decltype(void(std::declval<Callback&>()(std::forward<decltype(args)>(args)...))) {
        if (lifetime.alive()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace zelk::engine

namespace zelk {
using engine::Signal;
using engine::whileAlive;
}  // namespace zelk
