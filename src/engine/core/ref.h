#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace zelk::engine {

class Object;

// Tells whether an Object is still alive, also after its memory is gone. Main thread only.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : state_(other.state_) {
        if (state_) ++state_->holders;
    }
    Lifetime(Lifetime&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~Lifetime() {
        if (state_ && --state_->holders == 0) delete state_;
    }

    bool alive() const { return state_ && state_->alive; }

private:
    friend class Object;

    struct State {
        int holders = 1;
        bool alive = true;
    };

    explicit Lifetime(State* state) : state_(state) {}

    State* state_ = nullptr;
};

// Base of whatever a Ref can point at, and of whatever can own a routine or a signal connection.
class Object {
public:
    Object() : lifetime_(new Lifetime::State) {}
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { expire(); }

    bool alive() const { return lifetime_.alive(); }
    const Lifetime& lifetime() const { return lifetime_; }

protected:
    // Empties every Ref to this object ahead of its deletion.
    void expire() { lifetime_.state_->alive = false; }

private:
    Lifetime lifetime_;
};

[[noreturn]] void throwEmptyRef(const char* where);

// A weak handle: it reads as empty once its target is destroyed, and using it empty throws.
// T may be incomplete wherever the Ref is only held, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U& target) : target_(&target), lifetime_(target.lifetime()) {}
    Ref(T* target) : target_(target), lifetime_(target ? target->lifetime() : Lifetime()) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target_(other.get()), lifetime_(other.lifetime_) {}

    T* get() const { return lifetime_.alive() ? target_ : nullptr; }
    T* operator->() const {
        if (!lifetime_.alive()) throwEmptyRef(__PRETTY_FUNCTION__);
        return target_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return lifetime_.alive(); }
    void reset() { *this = Ref(); }

    // The same target as a U; empty when it is not one. U need not be an Object: a Ref to an interface of the
    // target lives as long as the target.
    template <class U>
    Ref<U> as() const {
        U* cast = dynamic_cast<U*>(get());
        return cast ? Ref<U>(cast, lifetime_) : Ref<U>();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    template <class>
    friend class Ref;

    Ref(T* target, Lifetime lifetime) : target_(target), lifetime_(std::move(lifetime)) {}

    T* target_ = nullptr;
    Lifetime lifetime_;
};

}  // namespace zelk::engine

namespace zelk {
using engine::Ref;
}
