/*
 * Puts the player's own chips on a bet area and answers whether a bet may be made now. Each
 * function reads the open table's play model afresh and keeps no state. A bet goes through that
 * model first and reaches the server only if the model took it.
 */
#include "games/baccarat/view/own_bet.h"

#include "foundation/sounds/sound_manager.h"
#include "games/baccarat/model/play_manager.h"
#include "games/baccarat/protocol/baccarat_requests.h"
#include "games/baccarat/view/etc_info.h"
#include "games/baccarat/view/table_host.h"
#include "games/common/view/betting_controls.h"

namespace zelk {

int64_t ownBet(BET_AREA area) {
    const PlayManager& play = openTable<TableHost>()->play();
    return play.GetBetAmount(play.SeatIndex_, area);
}

bool ownSeatIsBetting() {
    const PlayManager& play = openTable<TableHost>()->play();
    return play.TABLE_STATE_ == TABLE_STATE::TS_BETTING && play.GetSeatState(play.SeatIndex_) == SEAT_STATE::BETTING;
}

bool tapMayBet() {
    return ownSeatIsBetting() && !openTable<TableHost>()->IsSubPanelShowing() && !ETCInfo::GetInst()->ignoresTaps();
}

bool placeOwnBet(BET_AREA area, int64_t amount) {
    PlayManager& play = openTable<TableHost>()->play();
    // Zero or less from Bet counts as a refusal. A refused addition to an area that already holds
    // chips gets the sound alone.
    if (play.Bet(area, amount) <= 0) {
        playSound(SOUND_NUMBER::WARNING);
        if (ownBet(area) == 0) showMinimumBet(area);
        return false;
    }
    openTable<TableHost>()->AniClearSame(true);
    playChipSound();
    SendFunctions::Send_Bet(play.GetSeatInfo(play.SeatIndex_).BetChip_);
    return true;
}

void showMinimumBet(BET_AREA area) {
    showMinimumBetNotice(openTable<TableHost>()->play().Min_Bet_.at(toInt(area)));
    openTable<TableHost>()->ShowFingerHand();
}

}  // namespace zelk
