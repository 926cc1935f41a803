#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/scheduler.h"
#include "engine/core/signal.h"

namespace zelk::engine {

// The node tree and the logic of a frame; it needs no window. One exists at a time: the game's, or a test's.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // One frame: frameBegan, starts, fixed steps, updates, routines, late updates, a scene load and its starts,
    // deletions.
    void step(double realSeconds = kFrameSeconds);
    // Steps through that much real time.
    void run(double realSeconds);

    bool paused() const { return paused_; }
    void setPaused(bool paused);

    // Tells the components, once; whoever runs the frames then stops.
    void quit();
    bool quitting() const { return quitting_; }

    // Destroys every node and stops every routine, for an owner whose services must outlive them.
    void clear();

    Node& root() const { return *root_; }
    Scenes& scenes() { return scenes_; }
    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }

    // For services that are not components.
    Signal<> frameBegan;
    Signal<> frameEnded;
    Signal<bool> pauseChanged;

private:
    friend class Component;
    friend class Node;

    void enlist(Component& component);
    void bury(std::unique_ptr<Object> destroyed);
    void startNewComponents();
    void runPhase(Component::Phase phase, void (Component::*callback)());
    void forEachLive(const std::function<void(Component&)>& callback);
    void deleteBuried();

    Clock clock_;
    Random random_;
    Scheduler scheduler_;
    std::unique_ptr<Node> root_;
    Scenes scenes_;
    std::vector<Ref<Component>> unstarted_;
    std::array<std::vector<Ref<Component>>, Component::kPhaseCount> phases_;
    std::vector<std::unique_ptr<Object>> buried_;
    double fixedStepsUntil_ = 0;
    bool paused_ = false;
    bool quitting_ = false;
};

// The running world. Throws when there is none.
World& world();
bool worldExists();

}  // namespace zelk::engine
