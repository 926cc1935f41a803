/*
 * Keeps scene builders by name and changes scene in two stages: load only checks and notes the
 * name, and loadPending, which the world calls late in its frame, destroys the old root and builds
 * the new one.
 */
#include "engine/core/scenes.h"

#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/core/log.h"

namespace zelk::engine {

Scenes::Scenes(Node& worldRoot)
    : root_(worldRoot.createChild("Scene")), persistentRoot_(worldRoot.createChild("Persistent")) {}

void Scenes::add(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

void Scenes::load(std::string_view name) {
    if (!has(name)) throw std::invalid_argument("no scene named " + std::string(name));
    pending_ = name;
}

void Scenes::loadPending() {
    if (!pending_) return;
    // Emptied before anything is built, so a load called by the builder or a listener stays queued
    // for the next call.
    std::string next = *std::exchange(pending_, std::nullopt);

    root_->destroy();
    current_ = std::move(next);
    root_ = persistentRoot_->parent()->createChild(current_);
    root_->setSiblingIndex(0);
    unloaded.emit();
    guarded(current_, [this] { builders_.at(current_)(*root_); });
    log::info("Scene {}", current_);
    loaded.emit(current_);
}

}  // namespace zelk::engine
