/*
 * Turns taps and dropped chips into own bets. placeOwnBet decides first; on success the area's new
 * total is read back through ownBet, and BetArea rebuilds its stack from it while UIBetArea hands
 * it to the table host.
 */
#include "games/baccarat/view/bet_area.h"

#include "games/baccarat/model/play_manager.h"
#include "games/baccarat/view/chip.h"
#include "games/baccarat/view/own_bet.h"
#include "games/baccarat/view/table_host.h"

namespace zelk {

void BetArea::On_TouchUp(const Gesture& gesture) {
    // Taps on the stack are left to Chip, which would otherwise bet a second time.
    const bool onFelt = gesture.picked && gesture.picked != RootChip_ && gesture.picked->isWithin(node());
    if (onFelt && tapMayBet()) Betting(openTable<TableHost>()->play().SelectChips_);
}

void BetArea::Betting(int64_t BetAmount) {
    if (placeOwnBet(BET_AREA_, BetAmount)) BetMake(ownBet(BET_AREA_));
}

void BetArea::BetMake(int64_t Chips) {
    if (Chips == BetChips_) return;
    ClearBet();
    if (Chips <= 0) return;
    // Set before Chip is added, since its awake builds the stack from this value.
    BetChips_ = Chips;
    RootChip_ = node().find("Stack")->createChild("RootChip_");
    RootChip_->add<Chip>(*this);
}

void BetArea::ClearBet() {
    if (RootChip_) RootChip_->destroy();
    BetChips_ = 0;
}

void UIBetArea::Betting(int64_t BetAmount) {
    if (placeOwnBet(BET_AREA_, BetAmount)) openTable<TableHost>()->BettingFromUI(BET_AREA_, ownBet(BET_AREA_));
}

}  // namespace zelk
