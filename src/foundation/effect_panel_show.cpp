#include "foundation/effect_panel_show.h"

#include "engine/anim/tween.h"

namespace zelk::Effect_Panel_Show {
namespace {

constexpr float kPopScale = 0.8f;
constexpr float kAwayScale = 0.94f;

void rest(Node& window) {
    engine::tweenAlpha(window, 1, 0).stop();
    engine::tweenScale(window, Vec3(1), 0).stop();
}

}  // namespace

void SetEffect(Node& targetObj) {
    rest(targetObj);
    targetObj.setScale(kPopScale);
    engine::tweenScale(targetObj, Vec3(1), kWindowInSeconds, Ease::Back).realTime = true;
}

void SetEffect_Alpha(bool bOn, Node& targetObj) {
    rest(targetObj);
    if (!bOn) return;
    targetObj.setAlpha(0);
    engine::tweenAlpha(targetObj, 1, kWindowInSeconds, Ease::Out).realTime = true;
}

void fadeOut(Node& targetObj) {
    engine::tweenAlpha(targetObj, 0, kWindowOutSeconds, Ease::In).realTime = true;
    engine::tweenScale(targetObj, Vec3(kAwayScale), kWindowOutSeconds, Ease::In).realTime = true;
}

}  // namespace zelk::Effect_Panel_Show
