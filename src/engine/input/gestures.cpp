/*
 * Turns pointer events into touch, drag and long tap signals, for one finger at a time. onPointer
 * opens, moves and closes the single contact, while update repeats the signals of a finger that
 * stays down. The node picked at the start goes with the gesture until its release.
 */
#include "engine/input/gestures.h"

#include "engine/core/clock.h"
#include "engine/gfx/screen.h"
#include "engine/input/collider.h"

namespace zelk::engine {
namespace {

Ref<Node> nodeUnder(Vec2 screenPoint) {
    const Ref<BoxCollider> collider = pickCollider(screenPoint);
    return collider ? &collider->node() : nullptr;
}

}  // namespace

TouchGestures::TouchGestures(Input& input) {
    input.scenePointer.connect(this, &TouchGestures::onPointer);
}

void TouchGestures::disconnect(const Object& owner) {
    for (auto* signal : {&touchStart, &touchDown, &touchUp, &dragStart, &drag, &dragEnd, &longTap}) {
        signal->disconnect(owner);
    }
}

void TouchGestures::update() {
    if (!contact_) return;
    touchDown.emit(contact_->gesture);
    if (!contact_->dragging && gameClock().realNow() - contact_->since >= kLongTapSeconds)
        longTap.emit(contact_->gesture);
}

void TouchGestures::onPointer(const PointerEvent& event) {
    if (event.phase == PointerPhase::Down) return begin(event);
    if (!contact_ || contact_->finger != event.finger) return;
    if (event.phase == PointerPhase::Cancel) return end(true);
    // A release moves the contact first, so its last stretch can still start or extend a drag
    // before touchUp.
    moveTo(event.position);
    if (event.phase == PointerPhase::Up) end(false);
}

void TouchGestures::begin(const PointerEvent& event) {
    // Further fingers are ignored until the first one's contact ends.
    if (contact_) return;
    const Gesture gesture{
        .position = event.position, .startPosition = event.position, .picked = nodeUnder(event.position)};
    contact_ = Contact{event.finger, gameClock().realNow(), gesture};
    touchStart.emit(gesture);
}

void TouchGestures::moveTo(Vec2 position) {
    Gesture& gesture = contact_->gesture;
    if (position == gesture.position) return;
    if (!contact_->dragging) {
        // At a density of 2 the finger must get 20 away from its start. Until then the stored
        // position stays put, so the first delta covers the whole way.
        if (glm::distance(position, gesture.startPosition) < kDragDistance * screen().density()) return;
        contact_->dragging = true;
        dragStart.emit(gesture);
    }
    gesture.delta = position - gesture.position;
    gesture.position = position;
    drag.emit(gesture);
}

void TouchGestures::end(bool cancelled) {
    // The contact is emptied before any signal goes out, so listeners run with no touch in
    // progress.
    Contact last = *std::exchange(contact_, std::nullopt);
    if (last.dragging) dragEnd.emit(last.gesture);
    if (cancelled) return;
    // Only a dragged touch is picked again; dragEnd has already gone out with the first node.
    if (last.dragging && nodeUnder(last.gesture.position) != last.gesture.picked) last.gesture.picked.reset();
    touchUp.emit(last.gesture);
}

}  // namespace zelk::engine
