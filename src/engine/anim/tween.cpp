/*
 * Runs tweens: update turns frame time into progress, advance handles the ends and repeats, and
 * setProgress passes the curve's factor to apply, which writes the property. The tweenPosition
 * family goes through PropertyTween::begin, which reuses the node's unnamed tween of that
 * property. Starting or stopping clears the callback, so then must be called after the start.
 */
#include "engine/anim/tween.h"

#include <cmath>

#include "engine/core/ambience.h"
#include "engine/core/clock.h"
#include "engine/core/visual.h"

namespace zelk::engine {
namespace {

// Eighteen sixtieths must finish a tween of 0.3 s although their sum falls just short.
constexpr float kProgressTolerance = 1e-4f;

// The first component of type T that the test accepts, or an empty Ref.
template <class T>
Ref<T> firstOn(const Node& node, const std::function<bool(const T&)>& accept) {
    for (const auto& component : node.components()) {
        if (auto* tween = dynamic_cast<T*>(component.get()); tween && accept(*tween)) return tween;
    }
    return {};
}

}  // namespace

// Progress is left alone, so a reversed tween turns round where it stands, but the delay is waited
// out again.
void Tween::play(bool forward) {
    then_ = nullptr;
    forward_ = forward;
    waited_ = 0;
    playing_ = true;
}

void Tween::restart() {
    play(true);
    resetToBeginning();
}

void Tween::stop() {
    then_ = nullptr;
    playing_ = false;
}

void Tween::setProgress(float progress) {
    progress_ = glm::clamp(progress, 0.0f, 1.0f);
    // Progress is clamped but the curve's result is not, so Back can carry the value past its
    // target.
    apply(curve(progress_));
}

Tween& Tween::timedLike(const Tween& other) {
    duration = other.duration;
    delay = other.delay;
    curve = other.curve;
    repeat = other.repeat;
    realTime = other.realTime;
    return *this;
}

Tween& Tween::eased(Curve newCurve) {
    curve = std::move(newCurve);
    return *this;
}

Tween& Tween::delayed(float seconds) {
    delay = seconds;
    return *this;
}

Tween& Tween::repeated(Repeat newRepeat) {
    repeat = newRepeat;
    return *this;
}

Tween& Tween::then(const Object& owner, std::function<void()> callback) {
    then_ = whileAlive(owner, std::move(callback));
    return *this;
}

Wait Tween::done() {
    // A destroyed tween counts as done. One that repeats ends the wait when it is stopped or
    // destroyed.
    return until([tween = Ref<Tween>(*this)] { return !tween || !tween->playing(); });
}

void Tween::onEnable() {
    if (autoplay) restart();
}

void Tween::update() {
    if (!playing_) return;
    float seconds = realTime ? gameClock().realDelta() : gameClock().delta();
    if (ambientRate > 0 && (seconds = pace_.step(seconds, ambientRateOf(node(), ambientRate))) == 0) return;
    if (waited_ < delay) {
        waited_ += seconds;
        // What is left of the frame after the delay already moves the tween: with a delay of 0.5 s
        // and 0.49 s waited, a frame of 0.02 s moves it by 0.01 s.
        seconds = waited_ - delay;
        if (seconds <= 0) return;
    }
    if (!advance(seconds)) return;

    playing_ = false;
    // Taken out before the listeners run: one that starts the tween again neither loses this run's
    // callback nor has its new one called now.
    const auto callback = std::exchange(then_, nullptr);
    finished.emit();
    if (callback) callback();
}

// Returns whether the run is over.
bool Tween::advance(float seconds) {
    // Measured in the direction of travel, so progress 0.75 in reverse counts as 0.25. A duration
    // of zero finishes at once.
    const float travelled = (forward_ ? progress_ : 1 - progress_) + (duration > 0 ? seconds / duration : 1);
    const bool over = repeat == Repeat::Once && travelled >= 1 - kProgressTolerance;
    const float along = over ? 1 : std::fmod(travelled, 1.0f);
    // Forwards from 0.9 with a step of 0.2 gives 1.1: one end was passed, so the direction flips
    // and progress becomes 0.9. Passing two ends keeps the direction.
    if (repeat == Repeat::PingPong && static_cast<int>(travelled) % 2 == 1) forward_ = !forward_;
    setProgress(forward_ ? along : 1 - along);
    return over;
}

template <class Property>
PropertyTween<Property>& PropertyTween<Property>::begin(Node& node, typename Property::Value to, float seconds,
                                                        Curve curve) {
    const auto unnamed = firstOn<PropertyTween>(node, [](const Tween& tween) { return tween.name.empty(); });
    PropertyTween& tween = unnamed ? *unnamed : node.add<PropertyTween>();
    // Read before restart, which writes the value at progress 0 back to the node.
    tween.from = Property::read(node);
    tween.to = to;
    tween.duration = seconds;
    tween.delay = 0;
    tween.curve = std::move(curve);
    tween.repeat = Repeat::Once;
    tween.realTime = false;
    tween.restart();
    // Shows the target without waiting for a frame. The run itself still ends in update, so a
    // callback attached afterwards is called.
    if (seconds <= 0) tween.setProgress(1);
    return tween;
}

template <class Property>
Ref<PropertyTween<Property>> PropertyTween<Property>::on(const Node& node, std::string_view name) {
    return firstOn<PropertyTween>(node, [name](const Tween& tween) { return name.empty() || tween.name == name; });
}

template <class Property>
void PropertyTween<Property>::apply(float factor) {
    using glm::mix;
    // Writes the exact target at the end, free of rounding from the blend.
    Property::write(node(), factor == 1 ? to : mix(from, to, factor));
}

// The template's members are defined in this source file, so a new property needs a line here to
// link.
template class PropertyTween<property::Position>;
template class PropertyTween<property::Scale>;
template class PropertyTween<property::Rotation>;
template class PropertyTween<property::Alpha>;
template class PropertyTween<property::Tint>;

Color property::Tint::read(const Node& node) {
    const Ref<Visual> visual = node.get<Visual>();
    // A node without a Visual reads as the rest colour, and writing to it does nothing.
    return visual ? visual->color() : kRest;
}

void property::Tint::write(Node& node, Color value) {
    if (const Ref<Visual> visual = node.get<Visual>()) visual->setColor(value);
}

TweenPosition& tweenPosition(Node& node, Vec3 to, float seconds, Curve curve) {
    return TweenPosition::begin(node, to, seconds, std::move(curve));
}

TweenScale& tweenScale(Node& node, Vec3 to, float seconds, Curve curve) {
    return TweenScale::begin(node, to, seconds, std::move(curve));
}

TweenRotation& tweenRotation(Node& node, Vec3 toDegrees, float seconds, Curve curve) {
    const Vec3 turn = toDegrees - node.euler();
    // From 350 to 10 degrees the turn is -340; adding a full circle makes it 20, so the tween runs
    // to 370.
    const Vec3 shortest = turn - 360.0f * glm::round(turn / 360.0f);
    return TweenRotation::begin(node, node.euler() + shortest, seconds, std::move(curve));
}

TweenAlpha& tweenAlpha(Node& node, float to, float seconds, Curve curve) {
    return TweenAlpha::begin(node, to, seconds, std::move(curve));
}

TweenColor& tweenColor(Node& node, Color to, float seconds, Curve curve) {
    return TweenColor::begin(node, to, seconds, std::move(curve));
}

void stopTweens(const Node& node) {
    for (const auto& component : node.components()) {
        // Their callbacks are dropped and finished is not raised.
        if (auto* tween = dynamic_cast<Tween*>(component.get())) tween->stop();
    }
}

}  // namespace zelk::engine
