/*
 * Turns each player action at the seven-card table into one client packet and passes it to
 * SendPacket at once. Nothing is stored, checked or returned here, so the caller has to decide
 * beforehand that the action is allowed.
 */
#include "games/poker/protocol/poker_requests.h"

#include "games/poker/protocol/poker_lobby_records.h"
#include "net/send_functions.h"

namespace zelk::SendFunctions {

void PK_Req_TableInfo() {
    SendPacket(CS_PK_REQ_TABLE_INFO{});
}

void PK_Req_CurTableList(uint8_t tabletype) {
    SendPacket(CS_PK_REQ_CUR_TABLE_LIST{{.TableType_ = tabletype}});
}

void PK_Send_Ready() {
    SendPacket(CS_PK_READY_GAME{});
}

void PK_Send_ChooseCardDraw(uint8_t number, uint8_t shape) {
    // The arguments come number first, while the record holds the shape first. Both are uint8_t,
    // so it is the named initializers that keep the two from being swapped unnoticed.
    SendPacket(CS_PK_CHOOSE_CARD_DRAW{.DrawCard_ = {PK_GAMECARD{.Shape_ = shape, .Number_ = number}}});
}

void PK_Send_ChooseCardOpen(uint8_t number, uint8_t shape) {
    SendPacket(CS_PK_CHOOSE_CARD_OPEN{.OpenCard_ = {PK_GAMECARD{.Shape_ = shape, .Number_ = number}}});
}

void PK_Send_Bet(PK_ACTION action) {
    SendPacket(CS_PK_BET{{.Act_Index_ = action}});
}

void PK_Send_FinishAni(PK_TABLE_STATE finished) {
    SendPacket(CS_PK_FINISH_ANI{{.State_ = static_cast<uint8_t>(finished)}});
}

void PK_GoToLobby() {
    SendPacket(CS_PK_GOTO_LOBBY{});
}

void PK_Send_Reserved_Out(uint8_t reserved) {
    SendPacket(CS_PK_RESERVED_OUT{{.Reserved_ = reserved}});
}

void PK_Send_Chat(std::string_view message) {
    SendPacket(CS_PK_CHAT{{.Message_ = message}});
}

void PK_Send_Emoticon(uint8_t type, uint8_t index) {
    SendPacket(CS_PK_EMOTICON{{.Type_ = type, .Index_ = index}});
}

void PK_Send_Req_Sync() {
    SendPacket(CS_PK_REQ_SYNC{});
}

}  // namespace zelk::SendFunctions
