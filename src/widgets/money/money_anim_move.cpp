/*
 * Plays the announcement as three tweens in a row on one object, copying the settings of each from
 * the layout just before it starts. Move waits out the first two and returns while the third is
 * still running. Init hides the picture and the node again.
 */
#include "widgets/money/money_anim_move.h"

#include "foundation/enums/reward_type.h"
#include "ui/layout.h"
#include "widgets/money/currencies.h"

namespace zelk {
namespace {

constexpr float kPauseSeconds = 0.1f;

}  // namespace

void MoneyAnim_Move::awake() {
    TR_Money = ui::Layout(node()).find("TR_Money");
    TwMove_Cur = TR_Money->add<engine::TweenPosition>();
    Init();
}

void MoneyAnim_Move::Init() {
    showPicture(REWARD_TYPE::NONE);
    TwMove_Cur->stop();
    node().setActive(false);
}

Routine MoneyAnim_Move::Move(REWARD_TYPE tType) {
    IsAnimDone = false;
    showPicture(tType);
    CopyTweenValue("TwMove_Apear_Up");
    // The icon is put at the start of its jump before the node is shown, so that it is not seen
    // for a frame where the last run left it.
    TR_Money->setPosition(TwMove_Cur->from);
    node().setActive(true);
    co_await nextFrame();

    play("TwMove_Apear_Up");
    // play has just replaced the duration, so this waits for the tween now running.
    co_await seconds(TwMove_Cur->duration + kPauseSeconds);
    play("TwMove_Apear_Down");
    co_await seconds(TwMove_Cur->duration + kPauseSeconds);
    play("TwMove_MoveLeft");
    IsAnimDone = true;
}

void MoneyAnim_Move::showPicture(REWARD_TYPE type) {
    const ui::Layout view(*TR_Money);
    for (const FlyingCurrency& currency : kFlyingCurrencies) {
        view.show("Obj_" + std::string(currency.name), currency.type == type);
    }
    view.show("Obj_spark_fire", type == REWARD_TYPE::CHIP);
}

void MoneyAnim_Move::CopyTweenValue(std::string_view tp) {
    const auto settings = engine::TweenPosition::on(ui::Layout(node()).node("Settings"), tp);
    TwMove_Cur->from = settings->from;
    TwMove_Cur->to = settings->to;
    TwMove_Cur->timedLike(*settings);
}

void MoneyAnim_Move::play(std::string_view tp) {
    CopyTweenValue(tp);
    TwMove_Cur->restart();
}

}  // namespace zelk
