/*
 * Turns touches on the track and drags of the thumb into values. Both become a fraction along the
 * track, pass through valueAt() and reach setValue() with a notification. ScrollBar overrides
 * valueAt() and show() to allow for the length of its thumb.
 */
#include "ui/slider.h"

#include "ui/parts.h"

namespace zelk::ui {
namespace {

constexpr float kShortestThumb = 40;

}  // namespace

void Slider::awake() {
    ProgressBar::awake();
    Touchable& touch = node().getOrAdd<Touchable>();
    touch.keepsDrags = true;
    touch.pressed.connect(*this, [this, &touch](bool down) { down ? follow(touch) : released.emit(); });
    touch.dragged.connect(*this, [this, &touch](Vec2) { follow(touch); });

    if (!thumb_) return;
    // The thumb is carried from where it was taken, so that it does not jump under the finger.
    Touchable& grip = thumb_->getOrAdd<Touchable>();
    grip.keepsDrags = true;
    grip.dragStarted.connect(*this, [this] { carriedTo_ = thumb_->position(); });
    grip.dragged.connect(this, &Slider::carry);
    grip.dragEnded.connect(*this, [this] { released.emit(); });
}

void Slider::follow(const Touchable& touch) {
    if (enabled()) setValue(valueAt(fractionAt(node().toLocal(Vec3(touch.touchPoint(), 0)))), Notify::Yes);
}

void Slider::carry(Vec2 canvasDelta) {
    // Adds up the raw movement, not the thumb's own position, so that small moves are not lost
    // when steps round the value.
    carriedTo_ += toLocalDelta(node(), canvasDelta);
    if (enabled()) setValue(valueAt(fractionAt(carriedTo_)), Notify::Yes);
}

void ScrollBar::awake() {
    Slider::awake();
    // Needs Slider::awake() to have run, as that adds the touchables of the track and the thumb.
    for (const Ref<Touchable>& touch : node().allInChildren<Touchable>()) touch->reachesOut = false;
}

void ScrollBar::setBarSize(float size) {
    barSize_ = glm::clamp(size, 0.0f, 1.0f);
    show();
}

float ScrollBar::thumbFraction() const {
    // On a track of 200 a size of 0.1 is raised to 40 / 200 = 0.2. On a track of 40 or less the
    // minimum would fill it all, so it is not applied.
    return length() > kShortestThumb ? std::max(barSize_, kShortestThumb / length()) : barSize_;
}

void ScrollBar::show() {
    const bool needed = barSize_ < 1;
    node().setAlpha(needed ? 1 : 0);
    const float share = thumbFraction();
    const Ref<Widget> thumb = thumb_->get<Widget>();
    horizontal() ? thumb->setWidth(share * length()) : thumb->setHeight(share * length());
    // The thumb's middle keeps half a thumb from either end: with a share of 0.2 it runs from 0.1
    // to 0.9. valueAt() undoes this.
    thumb_->setPosition(Vec3(pointAt(share / 2 + value() * (1 - share)), 0));
}

float ScrollBar::valueAt(float fraction) const {
    const float share = thumbFraction();
    // A thumb that fills the track has no way to go, and the division would be by zero.
    return share < 1 ? (fraction - share / 2) / (1 - share) : 0;
}

}  // namespace zelk::ui
