#pragma once

#include <string_view>

#include "games/poker/protocol/poker_records.h"

// What the player does at a seven-card table.
namespace zelk::SendFunctions {

void PK_Send_Ready();
void PK_Send_ChooseCardDraw(uint8_t number, uint8_t shape);
void PK_Send_ChooseCardOpen(uint8_t number, uint8_t shape);
void PK_Send_Bet(PK_ACTION action);
void PK_Send_FinishAni(PK_TABLE_STATE finished);
void PK_GoToLobby();
// 1 reserves leaving after the hand, 0 cancels that.
void PK_Send_Reserved_Out(uint8_t reserved);
void PK_Send_Chat(std::string_view message);
void PK_Send_Emoticon(uint8_t type, uint8_t index);
void PK_Send_Req_Sync();

}  // namespace zelk::SendFunctions
