/*
 * Declares one sender for each request number of the solo table. Stakes and insurance answers
 * cover all three boxes at once, whereas an action names a single box.
 */
#pragma once

#include "games/blackjack_solo/protocol/blackjack_solo_records.h"

// What the player does at the solo Blackjack table.
namespace zelk::SendFunctions {

void BJ_SOLO_Send_Ready();
void BJ_SOLO_Send_Bet(const BoxStakes& stakes);
void BJ_SOLO_Send_Deal(const BoxStakes& stakes, BET_TYPE betType);
void BJ_SOLO_Send_FinishAni(TABLE_STATE_BJ finished);
void BJ_SOLO_GoToLobby();
void BJ_SOLO_Send_Req_Sync();
void BJ_SOLO_Send_Action(uint8_t box, ACTION_BJ action);
void BJ_SOLO_Send_Insurance_EvenMoney(const PerBlackjackSeat<InsuranceChoice>& answers);
void BJ_Send_Shuffle_Solo(bool isShuffleAll);

}  // namespace zelk::SendFunctions
