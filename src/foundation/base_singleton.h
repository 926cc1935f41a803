#pragma once

#include "engine/core/ref.h"

namespace zelk {

// Destroys every singleton, the newest first, so that the client can start again in the same process.
void destroySingletons();

namespace detail {
void rememberSingleton(void (*destroy)());
}

// A plain object made on first use, on the main thread, and kept for the whole run. It can own routines and signal
// connections.
template <class T>
class BaseSingleton : public engine::Object {
public:
    static T& Instance() {
        if (!instance_) {
            instance_ = new T();
            detail::rememberSingleton(&destroy);
        }
        return *instance_;
    }

    static bool HasInstance() { return instance_ != nullptr; }

    BaseSingleton(const BaseSingleton&) = delete;
    BaseSingleton& operator=(const BaseSingleton&) = delete;

protected:
    BaseSingleton() = default;

private:
    static void destroy() {
        delete instance_;
        instance_ = nullptr;
    }

    static inline T* instance_ = nullptr;
};

}  // namespace zelk
