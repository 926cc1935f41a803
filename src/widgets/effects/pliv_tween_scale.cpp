/*
 * Shows an icon at once or with a sound and a scaling tween, which a routine may follow to hide it
 * again.
 */
#include "widgets/effects/pliv_tween_scale.h"

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "foundation/sounds/sound_manager.h"
#include "ui/sprite.h"

namespace zelk {

void Pliv_TweenScale::Show() {
    node().setScale(1);
    node().setActive(true);
}

void Pliv_TweenScale::Show(float fStartScale, float fEndScale, float fTime, float HideAfter) {
    node().setActive(true);
    playSound(SOUND_NUMBER::BOOM);
    node().setScale(fStartScale);
    engine::tweenScale(node(), Vec3(fEndScale), fTime);
    // Counted from the start of the scaling, not its end: with an fTime of 0.2 and a HideAfter of
    // 1 the icon rests for 0.8 s.
    if (HideAfter > 0) startRoutine(EM_HideAfter(HideAfter));
}

void Pliv_TweenScale::ChangeSprite(std::string_view spriteName) {
    const Ref<ui::Sprite> sprite = node().get<ui::Sprite>();
    if (!sprite) return log::error("{}", spriteName);
    sprite->setSprite(spriteName);
}

Routine Pliv_TweenScale::EM_HideAfter(float delay) {
    co_await seconds(delay);
    Hide();
}

}  // namespace zelk
