#include "ui/scroll_view.h"

#include "engine/anim/spring.h"
#include "engine/core/clock.h"
#include "ui/grid.h"
#include "ui/layout.h"
#include "ui/parts.h"

namespace zelk::ui {
namespace {

constexpr float kWheelStep = 120;
constexpr float kWheelStrength = 16;
// Beyond its ends the content follows the finger only by this share.
constexpr float kOverdrag = 0.4f;
// How much of the speed comes from the latest frame of a drag.
constexpr float kScrollSpeedBlend = 0.35f;
// Per second, inside the ends and beyond them.
constexpr float kFriction = 3.5f;
constexpr float kFrictionBeyondEnds = 40;
// Units a second.
constexpr float kRestSpeed = 12;
constexpr float kFastestFling = 6000;
constexpr float kSnapSpeed = 500;
constexpr float kArrivalDistance = 0.5f;

}  // namespace

void ScrollView::awake() {
    content_ = Layout(node()).find("Content");
    view_ = node().get<Widget>();
    setBar(bar_);
}

void ScrollView::onDisable() {
    dragging_ = false;
    if (spring_) moveTo(spring_->target);
    stop();
}

void ScrollView::setBar(Ref<ProgressBar> bar) {
    if (bar_) bar_->changed.disconnect(*this);
    bar_ = std::move(bar);
    if (bar_) bar_->changed.connect(*this, [this](float value) { setAmount(Vec2(value)); });
}

Vec2 ScrollView::axes() const {
    return {movement != Movement::Vertical, movement != Movement::Horizontal};
}

Rect ScrollView::contentBounds() const {
    if (givenBounds_) return *givenBounds_;
    // With the resting view in it, so that content stays where its layout put it.
    const Rect view = view_->rect();
    Rect bounds = widgetBounds(*content_, *content_).value_or(Rect{});
    bounds.max.x += padding;
    bounds.min.y -= padding;
    return bounds.united(view);
}

// The offsets at which the view is full. Content that is shorter than the view rests at the left or top.
Rect ScrollView::offsetRange() const {
    const Rect bounds = contentBounds();
    const Rect view = view_->rect();
    Rect range{(bounds.min - view.min) * axes(), (bounds.max - view.max) * axes()};
    range.max.x = std::max(range.max.x, range.min.x);
    range.min.y = std::min(range.min.y, range.max.y);
    return range;
}

Vec2 ScrollView::heldInRange(Vec2 offset) const {
    if (!bounded) return offset * axes();
    const Rect range = offsetRange();
    return glm::clamp(offset, range.min, range.max);
}

void ScrollView::moveTo(Vec2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    content_->setPosition(-offset.x, -offset.y);
    moved.emit();
}

void ScrollView::setOffset(Vec2 offset) {
    stop();
    moveTo(offset);
}

void ScrollView::springTo(Vec2 offset, float strength) {
    velocity_ = Vec2(0);
    spring_ = Spring{offset, strength};
}

void ScrollView::centerOn(const Node& target, float strength) {
    springTo(heldInRange(Vec2(content_->toLocal(target.worldPosition())) - view_->rect().centre()), strength);
}

void ScrollView::stop() {
    velocity_ = Vec2(0);
    spring_.reset();
}

void ScrollView::scroll(float notches) {
    const Vec2 way = movement == Movement::Horizontal ? Vec2(-1, 0) : Vec2(0, 1);
    springTo(heldInRange((spring_ ? spring_->target : offset_) + way * notches * kWheelStep), kWheelStrength);
    scrolled.emit();
}

Vec2 ScrollView::amount() const {
    return amountWithin(offsetRange());
}

Vec2 ScrollView::amountWithin(const Rect& range) const {
    const Vec2 gone(offset_.x - range.min.x, range.max.y - offset_.y);
    return glm::clamp(gone / glm::max(range.size(), Vec2(kArrivalDistance)), 0.0f, 1.0f);
}

void ScrollView::setAmount(Vec2 amount) {
    // Rows that were just added have no places yet.
    for (const Ref<Arrangement>& arrangement : content_->allInChildren<Arrangement>()) arrangement->catchUp();
    setOffset(offsetRange().at({amount.x, 1 - amount.y}));
}

bool ScrollView::isMoving() const {
    return dragging_ || spring_ || velocity_ != Vec2(0);
}

bool ScrollView::takesDrag(Vec2 direction) const {
    if (!draggable) return false;
    const bool along = movement == Movement::Both ||
                       (std::abs(direction.x) > std::abs(direction.y)) == (movement == Movement::Horizontal);
    // A drag across it is left to a scroll view further out, if there is one.
    return along || !node().parent()->getInParents<ScrollView>();
}

void ScrollView::onPress(bool down) {
    if (down) velocity_ = Vec2(0);
}

void ScrollView::onDragStart() {
    if (!draggable) return;
    stop();
    dragging_ = true;
}

void ScrollView::onDrag(Vec2 delta) {
    if (!dragging_) return;
    const Vec2 step = -toLocalDelta(node(), delta) * axes();
    const Vec2 wanted = offset_ + step;
    const Vec2 beyond = wanted - heldInRange(wanted);
    // Only the part of this step that goes further out is damped.
    const Vec2 outwards = glm::clamp(beyond, glm::min(step, Vec2(0)), glm::max(step, Vec2(0)));
    draggedThisFrame_ += step;
    moveTo(wanted - outwards * (1 - kOverdrag));
}

bool ScrollView::onWheel(Vec2 notches) {
    if (!draggable || dragging_) return false;
    scroll(notches.y != 0 ? notches.y : -notches.x);
    return true;
}

void ScrollView::lateUpdate() {
    const float seconds = gameClock().realDelta();
    const Vec2 dragged = std::exchange(draggedThisFrame_, Vec2(0));
    // At rest the content is measured again only once something shown has changed: measured on every frame, the
    // shop's lists took a tenth of the game's thread at rest in its window.
    const bool still = !dragging_ && !spring_ && velocity_ == Vec2(0);
    const auto settledNow = [this] { return Settled{engine::ShownChanges::count(), padding, bounded, offset_}; };
    if (still && settled_ == settledNow()) return;
    if (dragging_) {
        if (seconds > 0)
            velocity_ =
                glm::clamp(glm::mix(velocity_, dragged / seconds, kScrollSpeedBlend), -kFastestFling, kFastestFling);
    } else if (spring_) {
        followSpring(seconds);
    } else if (velocity_ != Vec2(0)) {
        coast(seconds);
    } else if (const Vec2 held = heldInRange(offset_); glm::distance(held, offset_) > kArrivalDistance) {
        springTo(held);
    }
    if (alive()) showOnBar();
    if (still && !spring_) {
        settled_ = settledNow();
    } else {
        settled_.reset();
    }
}

void ScrollView::coast(float seconds) {
    const bool beyondEnds = heldInRange(offset_) != offset_;
    velocity_ *= std::exp(-(beyondEnds ? kFrictionBeyondEnds : kFriction) * seconds);
    if (glm::length(velocity_) < kRestSpeed) {
        velocity_ = Vec2(0);
        if (!beyondEnds) stopped.emit();
        return;
    }
    moveTo(offset_ + velocity_ * seconds);
    momentumMoved.emit();
}

void ScrollView::followSpring(float seconds) {
    const auto [target, strength] = *spring_;
    const Vec2 next = engine::springTowards(offset_, target, strength, seconds);
    if (glm::distance(next, target) > kArrivalDistance) return moveTo(next);
    spring_.reset();
    moveTo(target);
    stopped.emit();
}

void ScrollView::showOnBar() {
    if (!bar_) return;
    const int axis = movement == Movement::Horizontal ? 0 : 1;
    // Measuring the content is most of the bar's cost: it is measured once for both.
    const Rect range = offsetRange();
    bar_->setValue(amountWithin(range)[axis]);
    const Ref<ScrollBar> bar = bar_.as<ScrollBar>();
    const float view = viewSize()[axis];
    const float hidden = range.size()[axis];
    if (bar) bar->setBarSize(hidden > kArrivalDistance ? view / (view + hidden) : 1);
}

void CenterOnChild::start() {
    view().dragStarted.connect(*this, [this] { due_ = true; });
    view().scrolled.connect(*this, [this] { due_ = true; });
    view().stopped.connect(*this, [this] {
        if (!due_) finished.emit();
    });
}

void CenterOnChild::update() {
    if (!due_ || view().isDragging() || view().isSpringing() || glm::length(view().velocity()) > kSnapSpeed) return;
    recenter();
}

void CenterOnChild::recenter() {
    const Vec2 middle = node().toLocal(view().node().worldPosition());
    Node* nearest = nullptr;
    for (const auto& child : node().children()) {
        if (!child->activeSelf()) continue;
        if (!nearest ||
            glm::distance(Vec2(child->position()), middle) < glm::distance(Vec2(nearest->position()), middle)) {
            nearest = child.get();
        }
    }
    if (nearest) centerOn(*nearest);
}

void CenterOnChild::centerOn(Node& child) {
    if (!view().isDragging()) {
        due_ = false;
        view().centerOn(child, springStrength);
    }
    if (std::exchange(centered_, child).get() != &child) centeredChanged.emit(child);
}

}  // namespace zelk::ui
