/*
 * Events wait in a queue until deliver, called as a frame begins, passes them to the handle
 * overload for their type. The interface answers first for a Down or a key, and what it declines
 * goes out through the signals. touches_ keeps that answer for a finger until its Up or Cancel, so
 * the scene hears the rest of the touches it was given. Flags set while handling decide where
 * deliver stops for the frame.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/guard.h"

namespace zelk::engine {
namespace {

bool isPhase(const InputEvent& event, PointerPhase phase) {
    const auto* pointer = std::get_if<PointerEvent>(&event);
    return pointer && pointer->phase == phase;
}

}  // namespace

void Input::postTap(Vec2 screenPoint) {
    post(PointerEvent{PointerPhase::Down, screenPoint});
    post(PointerEvent{PointerPhase::Up, screenPoint});
}

void Input::deliver() {
    pressed_ = released_ = backPressed_ = false;
    while (!queue_.empty()) {
        // However quick a tap is, the game gets a frame with the finger down, and one to answer it before the next.
        if (pressed_ && isPhase(queue_.front(), PointerPhase::Up)) return;
        // Two taps posted together take four calls: Down, Up, Down, Up.
        if (released_ && isPhase(queue_.front(), PointerPhase::Down)) return;
        if (backPressed_) return;
        // Off the queue before it is handled, so an event whose handler throws is not delivered
        // again.
        const InputEvent event = std::move(queue_.front());
        queue_.pop_front();
        handlingRelease_ = isPhase(event, PointerPhase::Up);
        guarded("input", [&] { std::visit([this](const auto& each) { handle(each); }, event); });
        handlingRelease_ = false;
    }
}

void Input::handle(const PointerEvent& event) {
    pointerPosition_ = event.position;
    const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
    const bool known = touch != touches_.end();

    if (event.phase == PointerPhase::Down) {
        // A second Down without an Up ends the old touch first, so a finger stands in touches_
        // once.
        if (known) handle(PointerEvent{PointerPhase::Cancel, touch->position, event.finger});
        pressed_ = true;
        // Counts as the interface's until that has answered, so a handler that throws lets nothing through.
        touches_.push_back({event.finger, event.position, true});
        if (interface_ && interface_->onPointer(event)) return;
        touches_.back().onInterface = false;
        scenePointer.emit(event);
        return;
    }
    if (event.phase == PointerPhase::Hover) {
        if (interface_) interface_->onPointer(event);
        return;
    }
    // A Move or Up with no Down behind it changes pointerPosition_ alone.
    if (!known) return;

    // Copied because the erase below invalidates touch.
    const bool onInterface = touch->onInterface;
    touch->position = event.position;
    if (event.phase != PointerPhase::Move) {
        released_ = true;
        touches_.erase(touch);
    }
    if (!onInterface) scenePointer.emit(event);
    if (interface_) interface_->onPointer(event);
}

void Input::handle(const WheelEvent& event) {
    if (interface_) interface_->onWheel(event);
}

void Input::handle(const KeyEvent& event) {
    if (interface_ && interface_->onKey(event)) return;
    key.emit(event);
    if (event.key != Key::Back) return;
    backPressed_ = true;
    back.emit();
}

void Input::handle(const TextEvent& event) {
    if (interface_) interface_->onText(event);
}

void Input::handle(const CompositionEvent& event) {
    if (interface_) interface_->onComposition(event);
}

}  // namespace zelk::engine
