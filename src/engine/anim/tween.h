#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/curve.h"
#include "engine/core/clock.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace zelk::engine {

enum class Repeat { Once, Loop, PingPong };

// Moves one property of its node between two values. It waits while the node is inactive.
class Tween : public Component {
public:
    static constexpr bool kCloneable = true;

    // Tells a node's tweens apart; the one that tweenPosition and its kin reuse has no name.
    std::string name;
    float duration = 1;
    float delay = 0;
    Curve curve;
    Repeat repeat = Repeat::Once;
    bool realTime = false;
    // Restarts each time its node is activated.
    bool autoplay = false;
    // For a slow ambient effect: it moves no more than that many times a second while the clock paces ambience.
    float ambientRate = 0;

    // At each end of a run that does not repeat. A listener may start this tween again.
    Signal<> finished;

    // These two go on from where the tween stands; restart goes from the beginning.
    void playForward() { play(true); }
    void playReverse() { play(false); }
    void restart();
    void stop();
    bool playing() const { return playing_; }

    // Shows the value at that progress, without starting or stopping.
    void setProgress(float progress);
    float progress() const { return progress_; }
    void resetToBeginning() { setProgress(0); }

    // Takes another tween's duration, delay, curve, repeat and clock.
    Tween& timedLike(const Tween& other);
    Tween& eased(Curve newCurve);
    Tween& delayed(float seconds);
    Tween& repeated(Repeat newRepeat);
    // Called once at the end of this run, if the owner still lives. Stopping or starting again forgets it.
    Tween& then(const Object& owner, std::function<void()> callback);

    // Waits for the end of the run.
    Wait done();

protected:
    virtual void apply(float factor) = 0;
    void onEnable() override;
    void onCloned(const CloneMap&) override { then_ = nullptr; }

private:
    void play(bool forward);
    void update() override;
    bool advance(float seconds);

    std::function<void()> then_;
    AmbientPace pace_;
    float progress_ = 0;
    float waited_ = 0;
    bool forward_ = true;
    bool playing_ = false;
};

// The tweens differ only in the property: its Value, and how to read and write it.
template <class Property>
class PropertyTween final : public Tween {
public:
    typename Property::Value from = Property::kRest;
    typename Property::Value to = Property::kRest;

    // Starts the node's unnamed tween of this property from the current value, replacing a run in progress.
    static PropertyTween& begin(Node& node, typename Property::Value to, float seconds, Curve curve);
    // The node's tween of this property with that name; the first of any name when none is given.
    static Ref<PropertyTween> on(const Node& node, std::string_view name = {});

private:
    void apply(float factor) override;
};

namespace property {

struct Position {
    using Value = Vec3;
    static constexpr Value kRest{0};
    static Value read(const Node& node) { return node.position(); }
    static void write(Node& node, Value value) { node.setPosition(value); }
};

struct Scale {
    using Value = Vec3;
    static constexpr Value kRest{1};
    static Value read(const Node& node) { return node.scale(); }
    static void write(Node& node, Value value) { node.setScale(value); }
};

// Each Euler angle runs by itself, so 0 to 720 is two turns.
struct Rotation {
    using Value = Vec3;
    static constexpr Value kRest{0};
    static Value read(const Node& node) { return node.euler(); }
    static void write(Node& node, Value value) { node.setEuler(value); }
};

struct Alpha {
    using Value = float;
    static constexpr Value kRest = 1;
    static Value read(const Node& node) { return node.alpha(); }
    static void write(Node& node, Value value) { node.setAlpha(glm::clamp(value, 0.0f, 1.0f)); }
};

// The colour of the node's Visual.
struct Tint {
    using Value = Color;
    static constexpr Value kRest{};
    static Value read(const Node& node);
    static void write(Node& node, Value value);
};

}  // namespace property

using TweenPosition = PropertyTween<property::Position>;
using TweenScale = PropertyTween<property::Scale>;
using TweenRotation = PropertyTween<property::Rotation>;
using TweenAlpha = PropertyTween<property::Alpha>;
using TweenColor = PropertyTween<property::Tint>;

// From the current value: tweenPosition(card, spot, 0.3f, Ease::Out).then(*this, [this] { Flip(); });
TweenPosition& tweenPosition(Node& node, Vec3 to, float seconds, Curve curve = {});
TweenScale& tweenScale(Node& node, Vec3 to, float seconds, Curve curve = {});
// Turns each axis the short way round.
TweenRotation& tweenRotation(Node& node, Vec3 toDegrees, float seconds, Curve curve = {});
TweenAlpha& tweenAlpha(Node& node, float to, float seconds, Curve curve = {});
TweenColor& tweenColor(Node& node, Color to, float seconds, Curve curve = {});

// Stops every tween of this node where it stands.
void stopTweens(const Node& node);

}  // namespace zelk::engine
