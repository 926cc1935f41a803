#include "games/baccarat/view/bet_amount_mark.h"

#include "engine/anim/tween.h"
#include "foundation/sounds/sound_manager.h"
#include "games/baccarat/view/etc_info.h"
#include "games/baccarat/view/own_bet.h"
#include "games/baccarat/view/table_host.h"

namespace zelk {
namespace {

constexpr Vec3 kShrunk{0.1f, 1, 1};
constexpr float kShrinkSeconds = 0.1f;

}  // namespace

void BetAmountMark::awake() {
    ui::Touchable& touch = *node().get<ui::Touchable>();
    // A near miss is meant for the bet area underneath.
    touch.reachesOut = false;
    touch.clicked.connect(this, &BetAmountMark::OnClickMe);
    cross_ = ui::Layout(node()).find("Cross");
}

void BetAmountMark::onEnable() {
    node().setScale(1);
}

// Hidden in mid-shrink, the mark must not leave the table deaf, nor take back the next bet when it shows again.
void BetAmountMark::onDisable() {
    if (!std::exchange(shrinking_, false)) return;
    engine::stopTweens(node());
    if (const Ref<ETCInfo> effects = ETCInfo::GetInst()) effects->bRemove_ = false;
}

void BetAmountMark::update() {
    cross_->setActive(ownSeatIsBetting());
}

void BetAmountMark::OnClickMe() {
    if (shrinking_ || !ownSeatIsBetting()) return;
    shrinking_ = true;
    playSound(SOUND_NUMBER::BET_CLEAR);
    ETCInfo::GetInst()->bRemove_ = true;
    engine::tweenScale(node(), kShrunk, kShrinkSeconds).then(*this, [this] { FinishShrink(); });
}

void BetAmountMark::FinishShrink() {
    shrinking_ = false;
    ETCInfo::GetInst()->bRemove_ = false;
    node().setScale(1);
    // Betting may have closed meanwhile, and then the stake stands.
    if (ownSeatIsBetting()) openTable<TableHost>()->Cancel_BetAmount(Area_);
}

}  // namespace zelk
