/*
 * Shows the amount staked on one area and lets a tap withdraw it. A tap changes the model and
 * sends the bets; the tag itself changes when Show is called with the new amount.
 */
#include "games/blackjack/view/bet_amount_mark_bj.h"

#include "engine/anim/tween.h"
#include "foundation/const_functions.h"
#include "foundation/sounds/sound_manager.h"
#include "games/blackjack/blackjack_table.h"
#include "games/blackjack/view/own_stake_bj.h"
#include "ui/label.h"
#include "ui/touchable.h"

namespace zelk {
namespace {

constexpr Vec3 kShrunk{0.1f, 1, 1};
constexpr float kShrinkSeconds = 0.1f;

}  // namespace

void BetAmountMark_BJ::awake() {
    const ui::Layout view(node());
    Label_BetAmount_ = view.find<ui::Label>("Label_BetAmount_");
    XMark_ = view.find("XMark_");
    touch_ = node().get<ui::Touchable>();
    // A near miss is meant for the bet area underneath.
    touch_->reachesOut = false;
    touch_->clicked.connect(this, &BetAmountMark_BJ::OnClickMe);
}

void BetAmountMark_BJ::update() {
    XMark_->setActive(blackjack::ownSeatIsBetting());
}

void BetAmountMark_BJ::Show(int64_t Chip) {
    // Without this, a shrink still running could end after the new amount appears and hide the
    // tag.
    engine::stopTweens(node());
    if (Chip <= 0) return Shrink();
    Label_BetAmount_->setText(ConstFunctions::GetChipsString(Chip));
    node().setScale(1);
    node().setActive(true);
    // Undoes the lock that OnClickMe sets.
    touch_->setEnabled(true);
}

void BetAmountMark_BJ::Shrink() {
    playSound(SOUND_NUMBER::BET_CLEAR);
    engine::tweenScale(node(), kShrunk, kShrinkSeconds).then(*this, [this] { FinishShrink(); });
}

void BetAmountMark_BJ::OnClickMe() {
    if (!blackjack::ownSeatIsBetting()) return;
    BlackjackTable& table = *openTable<BlackjackTable>();
    // The stake must leave the model before SendBet is called.
    table.model().Clear_MyBet(table.seatAt(place_), BetArea_);
    table.SendBet(false, BET_TYPE::DEAL);
    // Keeps a second tap from sending again before the next Show of a positive amount.
    touch_->setEnabled(false);
}

}  // namespace zelk
