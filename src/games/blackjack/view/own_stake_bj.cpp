/*
 * Each way of staking goes through the same steps: check that the seat may still bet, change the
 * model, then send the bet or sound a refusal. No function keeps state; each looks up the open
 * table anew, so a Blackjack table must be open whenever one is called.
 */
#include "games/blackjack/view/own_stake_bj.h"

#include "foundation/sounds/sound_manager.h"
#include "games/blackjack/blackjack_table.h"
#include "games/blackjack/view/in_game_ui_bj.h"
#include "games/common/view/betting_controls.h"

namespace zelk::blackjack {

bool ownSeatIsBetting() {
    const BlackjackTable& table = *openTable<BlackjackTable>();
    return table.isTakingBets() && table.model().GetSeatState(table.ownSeatIndex()) == SEAT_STATE_BJ::BETTING;
}

bool addStake(int place, BET_AREA_BJ area, int64_t amount) {
    const BlackjackTable& table = *openTable<BlackjackTable>();
    BlackjackModel& model = table.model();
    // The solo model has to know the box, so the screen position is turned into a seat index. The
    // shared table ignores `place`.
    return (table.isSolo() ? model.Bet_MultiHand(table.seatAt(place), amount, area) : model.Bet(amount, area)) > 0;
}

bool reportStake(bool added) {
    if (added) {
        playChipSound();
        openTable<BlackjackTable>()->SendBet(false, BET_TYPE::DEAL);
    } else {
        playSound(SOUND_NUMBER::WARNING);
    }
    return added;
}

void showMinimumBet(BET_AREA_BJ area) {
    const BlackjackTable& table = *openTable<BlackjackTable>();
    showMinimumBetNotice(table.model().Min_Bet_.at(toInt(area)));
    table.InGameUI_BJ_->ShowFingerHand();
}

void showMinimumBetIfEmpty(BET_AREA_BJ area) {
    const BlackjackModel& model = openTable<BlackjackTable>()->model();
    if (model.Get_BetAmount(model.MySeatIndex_, 0, area) == 0) showMinimumBet(area);
}

}  // namespace zelk::blackjack
