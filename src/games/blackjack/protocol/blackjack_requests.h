/*
 * Declares the sends of a table, none of which reports back to its caller.
 */
#pragma once

#include <string_view>

#include "games/blackjack/protocol/blackjack_records.h"

// What the player does at a shared Blackjack table.
namespace zelk::SendFunctions {

void BJ_Send_Ready();
void BJ_Send_Bet(const AreaAmounts& stakes);
void BJ_Send_Deal(const AreaAmounts& stakes, BET_TYPE betType);
void BJ_Send_FinishAni(TABLE_STATE_BJ finished);
void BJ_GoToLobby();
void BJ_Send_Chat(std::string_view message);
void BJ_Send_Emoticon(uint8_t type, uint8_t index);
void BJ_Send_Req_Sync();
void BJ_Send_Action(ACTION_BJ action);
// Insurance and even money are answered with different packets, so the caller must know which of
// the two the box was offered.
void BJ_Send_Insurance(bool take);
void BJ_Send_EvenMoney(bool take);
void BJ_Send_Shuffle(bool isShuffleAll);

}  // namespace zelk::SendFunctions
