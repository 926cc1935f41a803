/*
 * Carries one icon from its start to a counter and adds its value there when the time is up. Set
 * picks the picture and the target and starts the clock; update then moves the icon along curves
 * taken from the layout, shrinks it over the last third and ends the flight. awake must have run
 * before Set, which needs the sprite that it finds.
 */
#include "widgets/money/money_anim_fly.h"

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "foundation/sounds/sound_manager.h"
#include "ui/layout.h"
#include "widgets/money/currencies.h"
#include "widgets/money/panel_money_anim.h"

namespace zelk {
namespace {

// At 60 frames a second the last third of the flight has about 14 frames, which bring the icon to
// 0.31 of its size.
constexpr float kShrinkPerFrame = 0.92f;

}  // namespace

MoneyAnim_Fly::MoneyAnim_Fly(Panel_MoneyAnim& panel) : Panel_MoneyAnim_(panel) {}

void MoneyAnim_Fly::awake() {
    const ui::Layout view(node());
    const auto curve = [&](std::string_view name) {
        return engine::TweenPosition::on(view.node("Curves"), name)->curve;
    };
    TR_MoneySprite = view.find("TR_MoneySprite");
    TwPosX = curve("TwPosX");
    TwPosX2 = curve("TwPosX2");
    TwPosY = curve("TwPosY");
}

void MoneyAnim_Fly::Set(REWARD_TYPE tType, int64_t tVal, Vec3 tStartPos) {
    Type = tType;
    Value = tVal;
    StartPos = tStartPos;
    if (const FlyingCurrency* currency = flyingCurrency(Type)) {
        TargetPos = sharedWindow<Panel_MoneyAnim>().counterPosition(Type);
        ui::Layout(*TR_MoneySprite).show("SP_" + std::string(currency->name));
    } else {
        // The icon still flies, to the origin, but its value is added to no counter.
        log::error("무지!!! Type:{}", toInt(Type));
    }
    StartFlyAnim();
}

void MoneyAnim_Fly::StartFlyAnim() {
    TimeCnt = 0;
    TR_MoneySprite->setPosition(StartPos);
    TR_MoneySprite->setScale(1);
    node().setActive(true);
}

void MoneyAnim_Fly::update() {
    TimeCnt += gameClock().delta();
    if (TimeCnt >= TIME_ANIM) return OnMoneyFlyFinished();
    TR_MoneySprite->setPosition(flightX(), glm::mix(StartPos.y, TargetPos.y, TwPosY(TimeCnt / TIME_ANIM)));
    if (TimeCnt > TIME_ANIM23) TR_MoneySprite->setScale(TR_MoneySprite->scale() * kShrinkPerFrame);
}

float MoneyAnim_Fly::flightX() const {
    if (TargetPos.x > DEFAULT_FLY_X) return glm::mix(StartPos.x, TargetPos.x, TwPosX(TimeCnt / TIME_ANIM));
    if (TimeCnt < TIME_ANIM23) return glm::mix(StartPos.x, DEFAULT_FLY_X, TwPosX(TimeCnt / TIME_ANIM23));
    // At 0.583 seconds half of the last third is over, so the curve is read at 0.5.
    return glm::mix(DEFAULT_FLY_X, TargetPos.x, TwPosX2((TimeCnt - TIME_ANIM23) / (TIME_ANIM - TIME_ANIM23)));
}

void MoneyAnim_Fly::OnMoneyFlyFinished() {
    node().destroy();
    sharedWindow<Panel_MoneyAnim>().IncreaseMoneyFromAnimDone(Type, Value);
    playSound(SOUND_NUMBER::BANK_CHIPS);
}

}  // namespace zelk
