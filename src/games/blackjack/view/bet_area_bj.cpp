/*
 * Takes stakes for one area from taps, dropped chips and long presses, and draws the stack that
 * stands there. All three inputs go through blackjack::addStake and reportStake, and none of them
 * draws anything here. The stack follows separately, when BetMake is called with the area's total.
 */
#include "games/blackjack/view/bet_area_bj.h"

#include "engine/core/clock.h"
#include "engine/input/collider.h"
#include "games/blackjack/blackjack_table.h"
#include "games/blackjack/view/in_game_controls_bj.h"
#include "games/blackjack/view/own_stake_bj.h"
#include "ui/layout.h"

namespace zelk {
namespace {

constexpr ChipStack::Style kStackStyle{.game = GAME_TYPE::BLACKJACK, .scale = 0.8f};
constexpr double kRepeatSeconds = 0.1;

int64_t selectedChip() {
    return openTable<BlackjackTable>()->model().SelectChip_;
}

}  // namespace

void BetArea_BJ::awake() {
    Type_ = BASE_OBJECT_TYPE::BETAREA;
    // Decided once: an area whose collider is enabled later gets no drop target.
    if (takesStakes()) node().add<UIBetArea_BJ>();
}

bool BetArea_BJ::takesStakes() const {
    const Ref<BoxCollider> collider = node().get<BoxCollider>();
    return collider && collider->enabled();
}

void BetArea_BJ::On_TouchUp(const Gesture& gesture) {
    if (!gesture.isOn(node()) || openTable<BlackjackTable>()->IsSubPanelShowing()) return;
    if (blackjack::ownSeatIsBetting()) Betting(selectedChip());
}

bool BetArea_BJ::Betting(int64_t BetAmount) {
    if (blackjack::reportStake(blackjack::addStake(place, BET_AREA_BJ_, BetAmount))) return true;
    blackjack::showMinimumBetIfEmpty(BET_AREA_BJ_);
    return false;
}

// A standing stack is rebuilt in place, so that the finger of a long press stays on it.
void BetArea_BJ::BetMake(int64_t Chips) {
    if (Chips == BetChips_) return;
    if (Chips <= 0) return ClearBet();
    // ClearBet destroys the node but leaves the Ref as it is, so this test counts on a Ref to a
    // destroyed node reading as empty.
    if (!RootChip_) {
        RootChip_ = node().find("Stack")->createChild("RootChip_");
        RootChip_->add<Chip_BJ>(*this);
    }
    BetChips_ = Chips;
    RootChip_->get<Chip_BJ>()->MakeChipStack(Chips, kStackStyle);
}

void BetArea_BJ::ClearBet() {
    if (RootChip_) RootChip_->destroy();
    BetChips_ = 0;
}

void UIBetArea_BJ::Betting(int64_t BetAmount) {
    if (!node().get<BetArea_BJ>()->Betting(BetAmount)) return;
    // Reached only when the stake was accepted.
    openTable<BlackjackTable>()->InGameControls_BJ_->ChangeSameBetOrClear(false);
}

void Chip_BJ::awake() {
    ui::Layout::load(node(), "table/chip_shadow").node("Shadow").setScale(kStackStyle.scale);
    ChipStack::awake();
    // The stack covers its area, so it must refuse touches wherever the area does.
    node().get<BoxCollider>()->setEnabled(BetArea_->takesStakes());
}

void Chip_BJ::On_TouchUp(const Gesture& gesture) {
    if (gesture.isOn(node()) && blackjack::ownSeatIsBetting()) Betting(selectedChip());
}

void Chip_BJ::On_LongTap(const Gesture& gesture) {
    if (!gesture.isOn(node()) || !blackjack::ownSeatIsBetting()) return;
    const double now = gameClock().realNow();
    // Limits a long press to one stake per 0.1 seconds: after a stake at 5.00, a call at 5.05 is
    // dropped and one at 5.12 stakes. The time is kept on the area, so it outlives a stack that is
    // destroyed and made anew.
    if (now - BetArea_->fBeforeTapTick_ < kRepeatSeconds) return;
    BetArea_->fBeforeTapTick_ = now;
    Betting(selectedChip());
}

void Chip_BJ::Betting(int64_t BetAmount) {
    blackjack::reportStake(blackjack::addStake(BetArea_->place, BetArea_->BET_AREA_BJ_, BetAmount));
}

}  // namespace zelk
