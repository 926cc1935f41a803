/*
 * Small behaviours that hang on a node's touch signals: tap to hide, hold to repeat, drop to pass
 * on a sprite name, and a blocker with a time limit. They reset their state in onEnable where a
 * node may be shown again.
 */
#include "widgets/effects/touch_behaviours.h"

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

constexpr float kShortestHalvedDelay = 0.05f;
constexpr float kLongestBlockSeconds = 60;

}  // namespace

void ClickOff::awake() {
    node().getOrAdd<ui::Touchable>().clicked.connect(this, &ClickOff::OnClick);
}

void QvClickOff::onEnable() {
    // Undoes the fade of the last tap, which left the node at alpha 0.
    engine::tweenAlpha(node(), 1, 0);
}

void QvClickOff::OnClick() {
    if (FadeOutSec_ <= 0) return Hide();
    engine::tweenAlpha(node(), 0, FadeOutSec_).then(*this, [this] { Hide(); });
}

void ClickOnPress::awake() {
    auto& touch = node().getOrAdd<ui::Touchable>();
    touch.pressed.connect(this, &ClickOnPress::setPressed);
    // A drag counts as letting go, so scrolling from a button does not set off repeats.
    touch.dragStarted.connect(this, [this] { setPressed(false); });
}

void ClickOnPress::setPressed(bool pressed) {
    IsPressed = pressed;
    PressDelay = START_DELAY_PRESS_TIME;
    DelayCnt = 0;
}

void ClickOnPress::update() {
    if (!IsPressed) return;
    if (DelayCnt < PressDelay) {
        DelayCnt += gameClock().delta();
        return;
    }
    DelayCnt -= PressDelay;
    // The waits run 0.5, 0.25, 0.125, 0.0625 and then 0.03125 s, which is below the limit and
    // stays.
    if (PressDelay > kShortestHalvedDelay) PressDelay /= 2;
    NotyMethod.emit();
}

void ReceiveSpriteDrop::connectSource(ui::DragDropItem& item) {
    item.dropped.connect(item, [&item](Ref<Node> surface) {
        const auto sprite = item.node().getInChildren<ui::Sprite>();
        // A drop on nothing, or on a node that is no target, is ignored.
        const auto target = surface ? surface->get<ReceiveSpriteDrop>() : nullptr;
        if (sprite && target) target->OnSpriteDrop(sprite->sprite());
    });
}

void Panel_TouchBlock::awake() {
    ui::Layout::load(node(), "foundation/blocker");
}

void Panel_TouchBlock::update() {
    TimeCnt_ += gameClock().delta();
    if (TimeCnt_ >= kLongestBlockSeconds) node().setActive(false);
}

}  // namespace zelk
