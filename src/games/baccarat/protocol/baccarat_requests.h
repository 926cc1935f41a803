/*
 * Declares the calls that turn a player's choices at the table into requests; they return nothing,
 * and what the server answers comes in separately, through the handlers listed in baccaratRoutes.
 */
#pragma once

#include <string_view>

#include "foundation/enums/card_open_type.h"
#include "games/baccarat/protocol/baccarat_records.h"

// What the player does at a Baccarat table.
namespace zelk::SendFunctions {

void Send_Ready();
void Send_Bet(const AreaAmounts& bets);
void DealGame(BET_TYPE betType, const AreaAmounts& bets);
void Send_FinishAni(TABLE_STATE finished);
// Serves both stages of opening: UP reports a pose, OPEN ends the squeeze.
void Send_CardOpen(CARD_STATE openState, CARD_POSITION card, const SqueezeVector& position,
                   const SqueezeVector& rotation);
void GotoLobby();
void Send_Chat(std::string_view message);
void Send_Emoticon(uint8_t type, uint8_t index);
void Send_Req_Sync();
void Send_Change_OpenType(CARD_OPEN_TYPE openType);
void BC_Send_Shuffle(bool isShuffleAll);

}  // namespace zelk::SendFunctions
