#include "ui/button.h"

#include "engine/core/clock.h"
#include "ui/canvas.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace zelk::ui {
namespace {

constexpr Vec2 kSink{0, -4};
constexpr float kPressSeconds = 0.08f;
constexpr float kPressedBrightness = 0.78f;
constexpr float kDisabledBrightness = 0.6f;

// The widgets that show this button's state: all below it, but for those of a disabled button inside it.
std::vector<Ref<Widget>> widgetsOf(const Node& button) {
    std::vector<Ref<Widget>> widgets = button.allInChildren<Widget>();
    std::erase_if(widgets, [&button](const Ref<Widget>& widget) {
        // Only the nearest button above a widget counts, so pressing an outer button does not
        // overwrite the look of a disabled one inside it.
        const Ref<Button> nearest = widget->node().getInParents<Button>();
        return nearest && &nearest->node() != &button && !nearest->enabled();
    });
    return widgets;
}

// Sinks a button and lets it rise again. A button gets one when it is first pressed.
class PressMotion final : public Component {
public:
    static constexpr bool kCloneable = true;

    void sink(bool hasArt) {
        hasArt_ = hasArt;
        aim(true);
    }
    void rise() { aim(false); }

    // Ends the motion and leaves the look to the caller.
    void cancel() {
        // Cleared before disabling, because onDisable() calls arrive(), which would otherwise draw
        // the fully sunk look once more.
        down_ = false;
        depth_ = 0;
        setEnabled(false);
    }

private:
    void aim(bool down) {
        down_ = down;
        setEnabled(true);
        // Without a live node there are no frames to animate over, so the motion jumps to its end.
        live() ? show() : arrive();
    }

    void onDisable() override { arrive(); }

    void update() override {
        // A full press takes 0.08 seconds: a frame of 0.016 adds 0.2, so about five frames. A
        // release halfway rises from the depth reached.
        const float step = gameClock().realDelta() / kPressSeconds;
        depth_ += down_ ? step : -step;
        // The last step may overshoot, say 0.9 + 0.2 = 1.1. Disabling runs arrive(), which sets
        // the depth to exactly 1 or 0 and shows it.
        depth_ > 0 && depth_ < 1 ? show() : setEnabled(false);
    }

    void arrive() {
        depth_ = down_ ? 1 : 0;
        show();
    }

    void show() const {
        const Widget::Look look{.shift = kSink * depth_,
                                .brightness = hasArt_ ? 1 : glm::mix(1.0f, kPressedBrightness, depth_)};
        for (const Ref<Widget>& widget : widgetsOf(node())) {
            // Pressed art is drawn sunk already.
            const bool sunk = down_ && hasArt_ && &widget->node() == &node();
            // Taking kSink off again cancels the offset in the art: at depth 1 the face has shift
            // 0 while its label has -4, and at depth 0 the face starts 4 higher, where the normal
            // art was.
            widget->setLook(sunk ? Widget::Look{.shift = look.shift - kSink} : look);
        }
    }

    float depth_ = 0;
    bool down_ = false;
    bool hasArt_ = false;
};

void showDisabled(Node& button, bool hasArt) {
    if (const Ref<PressMotion> motion = button.get<PressMotion>()) motion->cancel();
    setGrey(button, !hasArt);
    for (const Ref<Widget>& widget : widgetsOf(button)) {
        if (!hasArt) {
            widget->setLook({.brightness = kDisabledBrightness});
        } else if (&widget->node() != &button) {
            widget->setLook({.shift = kSink, .muted = static_cast<bool>(widget.as<Label>())});
        }
    }
}

void showEnabled(Node& button) {
    setGrey(button, false);
    for (const Ref<Widget>& widget : widgetsOf(button)) widget->setLook({});
}

}  // namespace

void Button::setEnabled(bool enabled) {
    Component::setEnabled(enabled);
    // If onEnable() or onDisable() has already refreshed the look, this call finds the state
    // unchanged and returns.
    refreshLook();
}

void Button::onClick() {
    // The handlers may destroy the button.
    const std::string click = sound;
    clicked.emit();
    if (!click.empty() && canvasExists() && canvas().hooks.playSound) canvas().hooks.playSound(click);
}

void Button::refreshLook() {
    const State state = !enabled() ? State::Disabled : isPressed() && showsPress ? State::Pressed : State::Normal;
    const State former = std::exchange(shown_, state);
    if (former == state) return;

    const Ref<Sprite> face = node().get<Sprite>();
    std::string standIn;
    if (face && state == State::Pressed) standIn = face->fullName(face->sprite()) + "_pressed";
    if (face && state == State::Disabled) standIn = disabledSprite;
    const bool hasArt = Sprite::exists(standIn);
    if (face) face->setStandIn(hasArt ? standIn : "");

    // Leaving the pressed state for the disabled one returns here, so showDisabled() cancels the
    // motion and rise() is never called.
    if (state == State::Disabled) return showDisabled(node(), hasArt);
    if (former == State::Disabled) showEnabled(node());
    if (state == State::Pressed) node().getOrAdd<PressMotion>().sink(hasArt);
    // The motion exists by now, since entering the pressed state added it.
    if (former == State::Pressed) node().get<PressMotion>()->rise();
}

}  // namespace zelk::ui
