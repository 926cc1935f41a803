/*
 * Builds the solo table's requests and passes each to SendPacket. The functions return nothing: an
 * answer comes in later as a record of its own, through the routes.
 */
#include "games/blackjack_solo/protocol/blackjack_solo_requests.h"

#include "net/send_functions.h"

namespace zelk::SendFunctions {

void BJ_SOLO_Send_Ready() {
    SendPacket(CS_BJ_SOLO_READY_GAME{});
}

void BJ_SOLO_Send_Bet(const BoxStakes& stakes) {
    SendPacket(CS_BJ_SOLO_BET{.Bets_ = stakes});
}

void BJ_SOLO_Send_Deal(const BoxStakes& stakes, BET_TYPE betType) {
    // Designators must follow the order of declaration, so BetType_ comes before Bets_.
    SendPacket(CS_BJ_SOLO_DEAL{.BetType_ = betType, .Bets_ = stakes});
}

void BJ_SOLO_Send_FinishAni(TABLE_STATE_BJ finished) {
    // State_ belongs to the shared payload, and a designator cannot name an inherited field, so
    // the inner braces fill the base.
    SendPacket(CS_BJ_SOLO_FINISH_ANI{{.State_ = static_cast<uint8_t>(finished)}});
}

void BJ_SOLO_GoToLobby() {
    SendPacket(CS_BJ_SOLO_GOTO_LOBBY{});
}

void BJ_SOLO_Send_Req_Sync() {
    SendPacket(CS_BJ_SOLO_REQ_SYNC{});
}

void BJ_SOLO_Send_Action(uint8_t box, ACTION_BJ action) {
    SendPacket(CS_BJ_SOLO_ACTION{.SeatIndex_ = box, .Selection_ = action});
}

void BJ_SOLO_Send_Insurance_EvenMoney(const PerBlackjackSeat<InsuranceChoice>& answers) {
    SendPacket(CS_BJ_SOLO_INSURANCE_EVEN{.Selection_ = answers});
}

void BJ_Send_Shuffle_Solo(bool isShuffleAll) {
    SendPacket(CS_BJ_SOLO_REQ_SHUFFLE{banked::shuffleRequest(isShuffleAll)});
}

}  // namespace zelk::SendFunctions
