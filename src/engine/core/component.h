#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"

namespace zelk::engine {

class Node;

// Maps the nodes and components of a cloned subtree to their copies.
class CloneMap {
public:
    void add(const Object& original, Object& copy) { copies_[&original] = &copy; }

    // Points the Ref at the copy when its target was cloned too.
    template <class T>
    void redirect(Ref<T>& ref) const {
        if (const auto found = copies_.find(ref.get()); found != copies_.end()) ref = static_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

// Behaviour attached to a node, made with Node::add. Its node is known from awake on, not in the constructor.
class Component : public Object {
public:
    // Node::clone copies only the components that redeclare this as true.
    static constexpr bool kCloneable = false;

    Component() = default;
    Component(const Component& other) : Object(other), copier_(other.copier_), enabled_(other.enabled_) {}

    Node& node() const { return *node_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on a node that is active in the hierarchy.
    bool live() const { return live_; }

    // Removes this component alone. Its Refs empty at once; its memory lasts to the end of the frame.
    void destroy();

    // Runs at once up to its first wait, and ends when the node is deactivated. On an inactive node nothing starts.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

    // A delayed call. Unlike a routine it outlasts deactivation.
    RoutineHandle after(double gameSeconds, std::function<void()> callback);
    void cancelDelayedCalls();

protected:
    // Inside Node::add, whether the node is active or not: the place to load a layout and bind.
    virtual void awake() {}
    // Inside the call that makes the component live, and the one that ends that.
    virtual void onEnable() {}
    virtual void onDisable() {}
    // Once, before the first update.
    virtual void start() {}
    virtual void onDestroy() {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}
    // On a copy, before its awake: redirect the Refs that point into the cloned subtree.
    virtual void onCloned(const CloneMap& /*copies*/) {}

private:
    friend class Node;
    friend class World;

    enum Phase { kFixedUpdate, kUpdate, kLateUpdate, kPhaseCount };

    // Override these freely. The defaults take the component off the list, so that idle ones cost nothing.
    virtual void fixedUpdate() { wants_[kFixedUpdate] = false; }
    virtual void update() { wants_[kUpdate] = false; }
    virtual void lateUpdate() { wants_[kLateUpdate] = false; }

    void runAwake();
    void refreshLive();
    void finish();

    Node* node_ = nullptr;
    std::unique_ptr<Component> (*copier_)(const Component&) = nullptr;
    std::vector<RoutineHandle> routines_;
    std::vector<RoutineHandle> delayedCalls_;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;
    bool started_ = false;
    bool dying_ = false;
    bool wants_[kPhaseCount] = {true, true, true};
    bool listed_[kPhaseCount] = {};
};

}  // namespace zelk::engine

namespace zelk {
using engine::Component;
}
