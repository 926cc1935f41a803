#include "ui/button.h"

#include "ui/canvas.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace zelk::ui {
namespace {

constexpr Vec2 kSink{0, -4};
constexpr float kPressedBrightness = 0.78f;
constexpr float kDisabledBrightness = 0.6f;

}  // namespace

void Button::setEnabled(bool enabled) {
    Component::setEnabled(enabled);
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
    if (state == State::Disabled || former == State::Disabled) setGrey(node(), state == State::Disabled && !hasArt);

    Widget::Look look;
    if (state != State::Normal && (hasArt || state == State::Pressed)) look.shift = kSink;
    if (state != State::Normal && !hasArt)
        look.brightness = state == State::Pressed ? kPressedBrightness : kDisabledBrightness;
    for (const Ref<Widget>& widget : node().allInChildren<Widget>()) {
        look.muted = state == State::Disabled && hasArt && widget.as<Label>();
        widget->setLook(hasArt && widget.get() == face.get() ? Widget::Look{} : look);
    }
}

}  // namespace zelk::ui
