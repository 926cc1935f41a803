/*
 * Runs the frame: step advances the clock, then starts, updates and resumes things in a fixed
 * order, and deletes what was destroyed at the very end. Components come in through enlist, which
 * puts them on a list for starting and one for each phase they want; the lists hold Refs that are
 * checked before use, since callbacks may destroy components. One static pointer names the running
 * world, and the free functions at the end go through it.
 */
#include "engine/core/world.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/core/guard.h"

namespace zelk::engine {
namespace {

World* running = nullptr;

}  // namespace

World::World() : random_(std::random_device()()), root_(new Node("World")), scenes_(*root_) {
    // Throwing from the constructor means the destructor does not run, so the pointer still names
    // the first world.
    if (running) throw std::logic_error("a world is running already");
    running = this;
    // What an earlier world showed is gone with it.
    markShown();
    clock_.setUnixNow(std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
}

World::~World() {
    clear();
    root_->destroy();
    deleteBuried();
    // Reset last, so destructors run by the lines above can still call world().
    running = nullptr;
}

void World::clear() {
    scenes_.root().destroyChildren();
    scenes_.persistentRoot().destroyChildren();
    scheduler_.stopAll();
    deleteBuried();
}

void World::step(double realSeconds) {
    clock_.advanceFrame(realSeconds);
    frameBegan.emit();
    startNewComponents();
    // Catches up in whole fixed steps, so a long frame may run several and a short one none. The
    // small margin keeps a rounding error from putting a due step off to the next frame.
    while (fixedStepsUntil_ + kFixedStepSeconds <= clock_.now() + 1e-9) {
        fixedStepsUntil_ += kFixedStepSeconds;
        runPhase(Component::kFixedUpdate, &Component::fixedUpdate);
    }
    runPhase(Component::kUpdate, &Component::update);
    scheduler_.resumeReady();
    // What this frame made is set up before it is first drawn.
    startNewComponents();
    runPhase(Component::kLateUpdate, &Component::lateUpdate);
    scenes_.loadPending();
    // So is a new scene, which a key or a pause may reach before the next frame.
    startNewComponents();
    frameEnded.emit();
    deleteBuried();
}

void World::run(double realSeconds) {
    // Rounded to whole frames: the time of 2.6 frames makes 3 steps, and zero or less makes none.
    for (auto frames = std::lround(realSeconds / kFrameSeconds); frames > 0; --frames) step();
}

void World::setPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    pauseChanged.emit(paused);
    forEachLive([paused](Component& component) { component.onPause(paused); });
}

void World::quit() {
    if (std::exchange(quitting_, true)) return;
    forEachLive([](Component& component) { component.onQuit(); });
}

void World::enlist(Component& component) {
    if (!component.started_) unstarted_.emplace_back(component);
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
        // The listed_ flag keeps a component from entering a phase twice when it is enlisted
        // again.
        if (component.wants_[phase] && !std::exchange(component.listed_[phase], true)) {
            phases_[phase].emplace_back(component);
        }
    }
}

void World::bury(std::unique_ptr<Object> destroyed) {
    buried_.push_back(std::move(destroyed));
}

void World::startNewComponents() {
    // By index: a start may bring more.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].get();
        // The exchange comes last, so a component that is not live stays unmarked and can be
        // enlisted again. It is marked before start runs, so a second entry is skipped.
        if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
        guarded(component->node().name(), [component] { component->start(); });
    }
    unstarted_.clear();
}

void World::runPhase(Component::Phase phase, void (Component::*callback)()) {
    auto& listed = phases_[phase];
    // Whatever is listed during the phase waits for the next frame.
    for (size_t i = 0, count = listed.size(); i < count; ++i) {
        Component* component = listed[i].get();
        if (!component || !component->live_ || !component->started_) continue;
        try {
            (component->*callback)();
        } catch (...) {
            logCurrentException(component->node().path());
        }
    }
    std::erase_if(listed, [phase](const Ref<Component>& entry) {
        Component* component = entry.get();
        if (!component) return true;
        // A component that is no longer live or wanted leaves the list with its flag lowered,
        // which lets enlist add it again later.
        component->listed_[phase] = component->live_ && component->wants_[phase];
        return !component->listed_[phase];
    });
}

void World::forEachLive(const std::function<void(Component&)>& callback) {
    for (Component* component : root_->subtreeComponents()) {
        // Asked right before each call, as an earlier callback may have changed it.
        if (component->live_) guarded(component->node().name(), [&] { callback(*component); });
    }
}

void World::deleteBuried() {
    // A destructor may destroy more.
    while (!buried_.empty()) std::exchange(buried_, {}).clear();
}

World& world() {
    if (!running) throw std::logic_error("no world is running");
    return *running;
}

bool worldExists() {
    return running != nullptr;
}

Scenes& scenes() {
    return world().scenes();
}

Clock& gameClock() {
    return world().clock();
}

Random& gameRandom() {
    return world().random();
}

}  // namespace zelk::engine
