#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace zelk {

// A component of which a scene has one: `class InGameManager : public SceneSingleton<InGameManager>`.
template <class T, class Base = Component>
class SceneSingleton : public Base {
public:
    // Empty outside the scene; creates nothing.
    static Ref<T> GetInst() { return static_cast<T*>(instance_.get()); }

protected:
    template <class... Args>
    explicit SceneSingleton(Args&&... args) : Base(std::forward<Args>(args)...) {
        instance_ = this;
    }

private:
    static inline Ref<Base> instance_;
};

}  // namespace zelk
