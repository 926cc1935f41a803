/*
 * Keeps one fraction and shows it as a fill and a thumb. pointAt() turns a fraction into a point
 * on the track, and fractionAt() reverses it for input.
 */
#include "ui/progress_bar.h"

#include "ui/parts.h"

namespace zelk::ui {

void ProgressBar::awake() {
    track_ = node().get<Widget>();
    fill_ = optionalPart<Sprite>(node(), "Fill");
    thumb_ = node().find("Thumb");
}

void ProgressBar::setValue(float value, Notify notify) {
    // Written so that NaN also ends at 0.
    value = value > 0 ? std::min(value, 1.0f) : 0;
    // Five steps allow 0, 0.25, 0.5, 0.75 and 1: 0.6 becomes round(2.4) / 4 = 0.5.
    if (steps > 1) value = std::round(value * static_cast<float>(steps - 1)) / static_cast<float>(steps - 1);
    const bool differs = std::exchange(value_, value) != value;
    show();
    if (differs && notify == Notify::Yes) changed.emit(value);
}

void ProgressBar::show() {
    if (fill_) {
        fill_->setFill(direction);
        fill_->setFillAmount(value_);
    }
    if (thumb_) thumb_->setPosition(Vec3(pointAt(value_), 0));
}

float ProgressBar::length() const {
    return horizontal() ? track_->width() : track_->height();
}

Vec2 ProgressBar::pointAt(float fraction) const {
    if (direction == Fill::Left || direction == Fill::Down) fraction = 1 - fraction;
    return track_->rect().at(horizontal() ? Vec2(fraction, 0.5f) : Vec2(0.5f, fraction));
}

float ProgressBar::fractionAt(Vec2 localPoint) const {
    // Projects the point onto the track, so distance sideways does not count. The result may lie
    // outside 0 to 1; setValue() limits it.
    const Vec2 way = pointAt(1) - pointAt(0);
    return length() > 0 ? glm::dot(localPoint - pointAt(0), way) / glm::dot(way, way) : 0;
}

}  // namespace zelk::ui
