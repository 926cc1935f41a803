/*
 * Turns a column of labels into a wheel. Two positions run side by side: value_, the whole number
 * chosen, and place_, the fractional row at the middle. Input goes through choose(), which changes
 * value_ and signals at once; update() then springs place_ after it, and show() lays the labels
 * out around place_. setValue() sets both together and so skips the glide.
 */
#include "ui/picker.h"

#include "engine/anim/spring.h"
#include "engine/core/clock.h"
#include "ui/layout.h"
#include "ui/parts.h"

namespace zelk::ui {
namespace {

constexpr float kSettleStrength = 12;
constexpr float kArrivalRows = 0.005f;
// A wheel that is let go runs on for as many rows as it would turn in this time.
constexpr float kFlingSeconds = 0.2f;
constexpr float kSpeedBlend = 0.35f;
// For each row from the middle.
constexpr float kFade = 0.38f;
constexpr float kShrink = 0.12f;

}  // namespace

void Picker::awake() {
    rows_ = Layout(node()).node("Rows").allInChildren<Label>();
    show();
}

void Picker::setRange(int least, int most, std::string pattern) {
    // Emptied first, because textOf() indexes options_ by value and the old texts need not fit the
    // new range.
    options_.clear();
    pattern_ = std::move(pattern);
    least_ = least;
    most_ = std::max(least, most);
    setValue(value_);
}

void Picker::setOptions(std::vector<std::string> options) {
    setRange(0, static_cast<int>(options.size()) - 1, "");
    options_ = std::move(options);
    show();
}

void Picker::setValue(int value, Notify notify) {
    const int former = std::exchange(value_, std::clamp(value, least_, most_));
    place_ = static_cast<float>(value_);
    show();
    if (notify == Notify::Yes && value_ != former) changed.emit(value_);
}

std::string Picker::textOf(int value) const {
    if (value < least_ || value > most_) return {};
    return options_.empty() ? format(pattern_, value) : options_[value];
}

// The wheel then glides there.
void Picker::choose(float place) {
    const int chosen = static_cast<int>(std::clamp<long>(std::lround(place), least_, most_));
    if (std::exchange(value_, chosen) != chosen) changed.emit(chosen);
}

void Picker::onClick() {
    // Rows further down have higher values: with rows 64 high and place_ 3, a tap at y = -64
    // chooses 4.
    choose(place_ - node().toLocal(Vec3(touchPoint(), 0)).y / rowHeight);
}

void Picker::onDrag(Vec2 delta) {
    const float turned = place_ + toLocalDelta(node(), delta).y / rowHeight;
    place_ = glm::clamp(turned, static_cast<float>(least_) - 0.5f, static_cast<float>(most_) + 0.5f);
    show();
    choose(place_);
}

void Picker::onDragEnd() {
    dragging_ = false;
    // At 10 rows a second from place 3 this chooses 3 + 10 * 0.2 = 5.
    choose(place_ + std::exchange(speed_, 0) * kFlingSeconds);
}

bool Picker::onWheel(Vec2 notches) {
    choose(static_cast<float>(value_) - notches.y);
    return true;
}

void Picker::update() {
    const float seconds = gameClock().realDelta();
    // Taken before the early return, so that the first frame of a drag measures one frame's turn
    // and not all since the last drag.
    const float turned = place_ - std::exchange(lastPlace_, place_);
    if (dragging_ && seconds > 0) speed_ = glm::mix(speed_, turned / seconds, kSpeedBlend);
    const auto rest = static_cast<float>(value_);
    if (dragging_ || place_ == rest) return;
    place_ =
        std::abs(place_ - rest) < kArrivalRows ? rest : engine::springTowards(place_, rest, kSettleStrength, seconds);
    show();
}

void Picker::show() {
    // Five labels at place 3.4 show 1 to 5; the one for 3 sits 0.4 of a row above the middle.
    int value = static_cast<int>(std::lround(place_)) - static_cast<int>(rows_.size() / 2);
    for (const Ref<Label>& row : rows_) {
        const float away = static_cast<float>(value) - place_;
        row->setText(textOf(value++));
        row->node().setY(-away * rowHeight);
        row->node().setAlpha(std::max(0.0f, 1 - std::abs(away) * kFade));
        row->node().setScale(1 - std::abs(away) * kShrink);
    }
}

}  // namespace zelk::ui
