/*
 * Keeps a two-state control, its "On" and "Off" children and the other toggles of its group in
 * step. Taps and code both change the state through setOn, which updates the picture, turns the
 * others off and then signals.
 */
#include "ui/toggle.h"

#include "engine/anim/tween.h"
#include "ui/label.h"

namespace zelk::ui {
namespace {

constexpr float kFadeSeconds = 0.15f;
constexpr float kFadeFrom = 0.4f;

}  // namespace

void Toggle::setGroup(std::string group, Node& scope) {
    group_ = std::move(group);
    scope_ = scope;
}

void Toggle::setOn(bool on, Notify notify) {
    // The state is stored before anything else runs, so a handler that sets the same value again
    // ends here.
    if (std::exchange(on_, on) == on) return;
    showState();
    if (on) turnOthersOff(notify);
    // The others have signalled by now, and their handlers may have destroyed this toggle.
    if (notify == Notify::Yes && alive()) changed.emit(on);
}

void Toggle::turnOthersOff(Notify notify) {
    if (group_.empty() || !scope_) return;
    for (const Ref<Toggle>& other : scope_->allInChildren<Toggle>()) {
        if (other && other.get() != this && other->group_ == group_ && other->scope_ == scope_)
            other->setOn(false, notify);
    }
}

void Toggle::onClick() {
    if (!on_ || group_.empty()) {
        // Looks for the child about to appear, so this must come before setOn flips on_.
        if (const Ref<Node> coming = node().find(on_ ? "Off" : "On")) {
            coming->setAlpha(kFadeFrom);
            engine::tweenAlpha(*coming, 1, kFadeSeconds);
            for (const Ref<engine::Tween>& tween : coming->allInChildren<engine::Tween>()) {
                if (tween->name == "Slide") tween->restart();
            }
        }
        setOn(!on_, Notify::Yes);
    }
    // Runs even when a grouped toggle that is already on stays so.
    Button::onClick();
}

void Toggle::showState() {
    if (const Ref<Node> mark = node().find("On")) mark->setActive(on_);
    if (const Ref<Node> mark = node().find("Off")) mark->setActive(!on_);
    const Ref<Node> caption = node().find("Text");
    if (textColors_ && caption) caption->get<Label>()->setColor(on_ ? textColors_->on : textColors_->off);
}

}  // namespace zelk::ui
