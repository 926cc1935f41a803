/*
 * Keeps icons and pictures in motion from update. The hop is a routine, started again whenever its
 * flag is clear; the sweep switches between waiting and moving; the scroll shifts the picture's uv
 * rectangle.
 */
#include "widgets/effects/icon_motions.h"

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "ui/picture.h"

namespace zelk {
namespace {

constexpr float kSweepEndX = 800;

}  // namespace

void QvShakingICon::update() {
    if (!bShaking_) startRoutine(EM_Hop());
}

// Back to the ground, or an icon hidden in mid-air would stand higher each time it returns.
void QvShakingICon::onDisable() {
    // The flag is cleared by hand, because a stopped routine never reaches its last line and
    // update would then start no further hop.
    if (!std::exchange(bShaking_, false)) return;
    stopAllRoutines();
    engine::tweenPosition(node(), ground_, 0).stop();
}

Routine QvShakingICon::EM_Hop() {
    bShaking_ = true;
    ground_ = node().position();
    // Drawn once for both the rise and the fall: with the defaults, from 0.2 to 0.6 seconds each.
    const float time = fMoveTime_ + gameRandom().range(0.0f, fRandValue_);
    co_await engine::tweenPosition(node(), ground_ + Vec3(0, fYMove_, 0), time, Ease::InOut).done();
    co_await engine::tweenPosition(node(), ground_, time, Ease::InOut).done();
    co_await seconds(fTerm_);
    bShaking_ = false;
}

void UI_Light_Effect::start() {
    TR_LightSprite = node().find("TR_LightSprite");
    if (TR_LightSprite) TR_LightSprite->setX(-kSweepEndX);
}

void UI_Light_Effect::update() {
    if (!TR_LightSprite) return;
    const float x = TR_LightSprite->position().x;
    if (!IsMoving) {
        TimeCnt += gameClock().delta();
        IsMoving = TimeCnt >= DELAY_MOVE;
        // The excess counts towards the next wait: 3.02 seconds leave 0.02.
        if (IsMoving) TimeCnt -= DELAY_MOVE;
    } else if (x < kSweepEndX) {
        TR_LightSprite->setX(x + SPEED_MOVE * gameClock().delta());
    } else {
        TR_LightSprite->setX(-kSweepEndX);
        IsMoving = false;
    }
}

void UVAnimation::update() {
    const Ref<ui::Picture> picture = node().get<ui::Picture>();
    if (!picture) return;
    // Only the fraction is kept, so the corner stays below 1 however long it scrolls: 0.95 plus
    // 0.1 comes to 0.05.
    const Vec2 corner = glm::fract(picture->uv().min + animRate * gameClock().delta());
    picture->setUv(picture->uv().moved(corner - picture->uv().min));
}

}  // namespace zelk
