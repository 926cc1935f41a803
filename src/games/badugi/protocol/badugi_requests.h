#pragma once

#include <string_view>

#include "games/badugi/protocol/badugi_records.h"

// What the player does at a Badugi table.
namespace zelk::SendFunctions {

void BD_Send_Ready();
// The cards given up come first; the other slots are empty.
void BD_Send_ChangeCard(uint8_t changeCount, const BadugiCards& changeCard);
void BD_Send_Bet(BD_ACTION action);
void BD_Send_FinishAni(BD_TABLE_STATE finished);
void BD_GoToLobby();
// 1 reserves leaving after the hand, 0 cancels that.
void BD_Send_Reserved_Out(uint8_t reserved);
void BD_Send_Chat(std::string_view message);
void BD_Send_Emoticon(uint8_t type, uint8_t index);
void BD_Send_Req_Sync();

}  // namespace zelk::SendFunctions
