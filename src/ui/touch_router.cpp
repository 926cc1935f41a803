/*
 * Turns pointer, wheel and keyboard events into calls and signals on the controls of the canvas. A
 * press picks a control through pickTouchable and is kept in touch_, one at a time; moves may turn
 * it into a drag, which can pass to a control further up, and the lift may end in a click. A check
 * at the start of each frame handles long presses and controls that stop being live. Handlers may
 * destroy controls, so references are tested again after calls to them. Keys and text go to the
 * field that holds the focus.
 */
#include "ui/touch_router.h"

#include <ranges>

#include "engine/core/world.h"
#include "engine/gfx/screen.h"
#include "ui/input.h"
#include "ui/untouchable.h"

namespace zelk::ui {
namespace {

using engine::PointerPhase;

constexpr float kDragThreshold = 14;
constexpr double kLongPressSeconds = 0.5;
constexpr float kFaintestTouchable = 0.01f;

Rect canvasArea(const Touchable& target) {
    return target.area().transformed(target.node().worldMatrix());
}

// Grown to the size that a finger needs.
Rect reachOf(const Rect& area) {
    return Rect::centred(glm::max(area.size(), Vec2(kLeastTouchSide)), area.centre());
}

// Tests in the control's own space, with the point brought to its depth, and without the margin
// that reachOf adds.
bool covers(const Touchable& target, Vec2 point) {
    return target.area().contains(target.node().toLocal(Vec3(point, target.node().worldPosition().z)));
}

Ref<Touchable> touchableAbove(const Touchable& target) {
    const Node* parent = target.node().parent();
    return parent ? parent->getInParents<Touchable>() : nullptr;
}

}  // namespace

// Goes through the draw order backwards, so what was drawn last is asked first. The first control
// really hit ends the search; near misses above it are only remembered.
Ref<Touchable> pickTouchable(Vec2 point, const Node* ignored) {
    // The nearest of the small controls that the finger has just missed.
    Ref<Touchable> nearby;
    Vec2 nearbyCentre(0);

    const std::vector<engine::PlacedNode> order = engine::canvasDrawOrder();
    for (const engine::PlacedNode& placed : order | std::views::reverse) {
        const Ref<Touchable> target = placed.node->get<Touchable>();
        if (!target || !target->catchesTouches() || placed.alpha < kFaintestTouchable) continue;
        if ((placed.clip && !placed.clip->contains(point)) || (ignored && placed.node->isWithin(*ignored))) continue;
        const Rect area = canvasArea(*target);
        if (area.empty() || !reachOf(area).contains(point) || letsTouchesThrough(*placed.node)) continue;

        // A near miss wins over the surface that the control stands on, but not over a neighbour that was hit.
        if (covers(*target, point)) {
            // The near miss counts as standing on the hit control if its centre lies inside that
            // control's area or its node is below it in the tree.
            const bool standsOnTarget =
                nearby && (area.contains(nearbyCentre) || nearby->node().isWithin(*placed.node));
            return standsOnTarget ? nearby : target;
        }
        if (!target->reachesOut) continue;
        // A tie keeps the control found first, which was drawn later.
        if (!nearby || glm::distance(point, area.centre()) < glm::distance(point, nearbyCentre)) {
            nearby = target;
            nearbyCentre = area.centre();
        }
    }
    return nearby;
}

TouchRouter::TouchRouter() {
    engine::world().frameBegan.connect(this, &TouchRouter::watchTouch);
}

bool TouchRouter::onPointer(const engine::PointerEvent& event) {
    const Vec2 point = screen().toCanvas(event.position);
    if (event.phase == PointerPhase::Down) return begin(event.finger, point);
    if (!touch_ || touch_->finger != event.finger || event.phase == PointerPhase::Hover) return false;

    // A lift first moves to its final point, so that the drag and the click test see it. A cancel
    // brings no movement.
    if (event.phase != PointerPhase::Cancel) move(point);
    if (event.phase != PointerPhase::Move) end(event.phase == PointerPhase::Up);
    return true;
}

void TouchRouter::setPressed(Touchable& target, bool pressed) {
    // Repeated calls with the same state raise nothing, so presses and releases reach the control
    // in pairs.
    if (std::exchange(target.pressed_, pressed) == pressed) return;
    target.onPress(pressed);
    if (target.alive()) target.pressed.emit(pressed);
}

bool TouchRouter::begin(int finger, Vec2 point) {
    // A second Down without a lift in between cancels the finger's former touch.
    if (touch_ && touch_->finger == finger) end(false);
    const Ref<Touchable> target = pickTouchable(point);
    const bool taken = static_cast<bool>(target);
    // A further finger starts nothing while one is held, yet its event counts as taken if it hit a
    // control.
    if (touch_) return taken;

    // Touching anything but the field itself, even empty canvas, takes the focus from it.
    if (Input* field = typingField(); field && field != target.get()) field->blur();
    if (!target) return taken;

    touch_ =
        Touch{.finger = finger, .holder = target, .start = point, .last = point, .startTime = gameClock().realNow()};
    target->touchPoint_ = point;
    // A control that is not live still holds the touch, but unpressed, so it gets neither a long
    // press nor a click.
    if (target->live()) setPressed(*target, true);
    return true;
}

void TouchRouter::move(Vec2 point) {
    if (!touch_->holder) return;
    touch_->holder->touchPoint_ = point;
    if (!touch_->dragging) {
        if (glm::distance(point, touch_->start) < kDragThreshold) return;
        beginDrag(point - touch_->start);
    }
    // The last point stays at the start until the threshold is passed, so the first step carries
    // the whole way: from 0 to 10 nothing happens, then at 20 the delta is 20, not 10.
    const Vec2 delta = point - std::exchange(touch_->last, point);
    const Ref<Touchable> holder = touch_->holder;
    if (!holder || !holder->pressed_ || delta == Vec2(0)) return;
    holder->onDrag(delta);
    if (holder) holder->dragged.emit(delta);
}

// Climbs from the held control to the first live one that accepts this direction. If another one
// does, the press moves over to it; if none does, the first keeps the touch and may still be
// clicked.
void TouchRouter::beginDrag(Vec2 direction) {
    touch_->dragging = true;
    touch_->longPressDue = false;

    const Ref<Touchable> first = touch_->holder;
    Ref<Touchable> taker = first;
    while (taker && !(taker->live() && taker->takesDrag(direction))) taker = touchableAbove(*taker);
    if (taker) touch_->mayClick = false;
    if (taker && taker != first) {
        touch_->holder = taker;
        taker->touchPoint_ = first->touchPoint_;
        setPressed(*first, false);
        // Releasing the first control ran its handlers, which may have destroyed the taker.
        if (taker) setPressed(*taker, true);
    }

    const Ref<Touchable> holder = touch_->holder;
    if (!holder || !holder->pressed_) return;
    holder->onDragStart();
    if (holder) holder->dragStarted.emit();
}

void TouchRouter::end(bool lifted) {
    // The touch is taken out before any handler runs, so one that asks for another end or begins a
    // new touch does not meet this one.
    const Touch touch = *std::exchange(touch_, std::nullopt);
    const Ref<Touchable> holder = touch.holder;
    if (!holder || !holder->pressed_) return;

    // A finger that stayed still has clicked, even if the control has moved from under it.
    const bool stillOnIt = !touch.dragging || reachOf(canvasArea(*holder)).contains(touch.last);
    // Set ahead of the calls below, so that their handlers can tell a cancel from a lift.
    holder->cancelled_ = !lifted;
    if (touch.dragging) holder->onDragEnd();
    if (touch.dragging && holder) holder->dragEnded.emit();
    if (holder) setPressed(*holder, false);
    // The click comes last, after the drag has ended and the press is released, and only if the
    // control is still live after those handlers.
    if (lifted && touch.mayClick && stillOnIt && holder && holder->live()) holder->onClick();
}

void TouchRouter::watchTouch() {
    if (!touch_ || !touch_->holder || !touch_->holder->pressed_) return;
    Touchable& holder = *touch_->holder;
    if (!holder.live()) return end(false);
    if (!touch_->longPressDue || gameClock().realNow() - touch_->startTime < kLongPressSeconds) return;

    // Both flags are settled before the signal, whose handlers may end the touch. With a listener
    // for the long press the later lift does not click; without one it still does.
    touch_->longPressDue = false;
    touch_->mayClick = holder.longPressed.empty();
    holder.longPressed.emit();
}

// The wheel climbs from the control under the pointer until a live one reports that it used the
// movement.
void TouchRouter::onWheel(const engine::WheelEvent& event) {
    Ref<Touchable> target = pickTouchable(screen().toCanvas(event.position));
    while (target && !(target->live() && target->onWheel(event.delta))) target = touchableAbove(*target);
}

void TouchRouter::giveKeyboard(Input& field) {
    if (Input* former = typingField(); former && former != &field) former->blur();
    field_ = field;
}

// field_ is not cleared on blur, so the focus is asked each time; a field without it gets no keys.
Input* TouchRouter::typingField() const {
    return field_ && field_->focused() ? field_.get() : nullptr;
}

bool TouchRouter::onKey(const engine::KeyEvent& event) {
    Input* field = typingField();
    return field && field->press(event);
}

void TouchRouter::onText(const engine::TextEvent& event) {
    if (Input* field = typingField()) field->type(event.text);
}

void TouchRouter::onComposition(const engine::CompositionEvent& event) {
    if (Input* field = typingField()) field->compose(event.text);
}

}  // namespace zelk::ui
