/*
 * Holds the single running Canvas behind free functions, so that widgets can reach it without
 * being handed it. The constructor gives the touch router to the input and has the anchors applied
 * again on each resize. Without a canvas, language() and translate() fall back to plain values,
 * whereas canvas() throws, so callers that may outlive it ask canvasExists() first.
 */
#include "ui/canvas.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/shell/display.h"
#include "ui/anchor.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/touch_router.h"

namespace zelk::ui {
namespace {

Canvas* running = nullptr;

}  // namespace

Canvas::Canvas() : router_(std::make_unique<TouchRouter>()) {
    if (running) throw std::logic_error("a canvas is running already");
    engine::input().setInterface(router_.get());
    engine::display().resized.connect(*this, [] {
        for (const Ref<Anchor>& anchor : engine::world().root().allInChildren<Anchor>()) anchor->apply();
    });
    // Set last, so that a constructor that throws earlier does not leave this pointing at an
    // unfinished canvas.
    running = this;
}

Canvas::~Canvas() {
    running = nullptr;
}

void Canvas::languageChanged() {
    for (const Ref<Label>& label : engine::world().root().allInChildren<Label>()) label->retranslate();
    for (const Ref<Sprite>& sprite : engine::world().root().allInChildren<Sprite>()) sprite->localise();
}

Canvas& canvas() {
    if (!running) throw std::logic_error("no canvas is running");
    return *running;
}

bool canvasExists() {
    return running != nullptr;
}

std::string language() {
    return running && running->hooks.language ? running->hooks.language() : std::string();
}

std::string translate(std::string_view key) {
    if (!running || !running->hooks.translate) return std::string(key);
    if (auto text = running->hooks.translate(key)) return std::move(*text);
    log::error("there is no text for the key {}", key);
    return std::string(key);
}

}  // namespace zelk::ui
