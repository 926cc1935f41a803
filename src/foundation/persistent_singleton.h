#pragma once

#include <string>

#include "engine/core/scenes.h"

namespace zelk {

// A component that is made on first use, on a node named T::kNodeName, and survives every scene load.
template <class T>
class PersistentSingleton : public Component {
public:
    static Ref<T> GetInst() {
        if (!instance_) scenes().persistentRoot().createChild(std::string(T::kNodeName)).template add<T>();
        return static_cast<T*>(instance_.get());
    }

protected:
    PersistentSingleton() {
        if (!instance_) instance_ = this;
    }

private:
    // A second one destroys its own node.
    void start() override {
        if (instance_.get() != this) node().destroy();
    }

    static inline Ref<Component> instance_;
};

}  // namespace zelk
