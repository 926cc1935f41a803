/*
 * Each function fills one record and hands it to SendPacket, with no state kept and no check of
 * the arguments. The inner braces set the fields of the shared record that an alias wraps, while
 * CS_CARD_OPEN and CS_CHANGE_OPEN_TYPE declare their own fields and need one pair only.
 */
#include "games/baccarat/protocol/baccarat_requests.h"

#include "foundation/enums/card_open_type.h"
#include "games/baccarat/protocol/baccarat_lobby_records.h"
#include "net/send_functions.h"

namespace zelk::SendFunctions {

void Req_TableInfo() {
    SendPacket(CS_BC_REQ_TABLE_INFO{});
}

void Req_CurTableList(uint8_t tabletype) {
    SendPacket(CS_BC_REQ_CUR_TABLE_LIST{{.TableType_ = tabletype}});
}

void Send_Table_Scoreboard_Data(uint16_t tableIndex) {
    SendPacket(CS_REQ_SCOREBOARD{{.TableIndex_ = tableIndex}});
}

void Send_Ready() {
    SendPacket(CS_BC_READY_GAME{});
}

void Send_Bet(const AreaAmounts& bets) {
    SendPacket(CS_BETTING{{.Betting_ = bets}});
}

void DealGame(BET_TYPE betType, const AreaAmounts& bets) {
    SendPacket(CS_DEAL{{.BetType_ = betType, .Betting_ = bets}});
}

// The state travels as its number in one byte, so TS_BETTING is sent as 3 and TS_RESULT as 15.
void Send_FinishAni(TABLE_STATE finished) {
    SendPacket(CS_BC_FINISH_ANI{{.State_ = static_cast<uint8_t>(finished)}});
}

// Both vectors are expected in hundredths, as BaseCard::toHundredths makes them: a bend of 150
// degrees is passed as 15000.
void Send_CardOpen(CARD_STATE openState, CARD_POSITION card, const SqueezeVector& position,
                   const SqueezeVector& rotation) {
    SendPacket(CS_CARD_OPEN{.OpenState_ = openState, .CardIndex_ = card, .Position_ = position, .Rotation_ = rotation});
}

void GotoLobby() {
    SendPacket(CS_BC_GOTO_LOBBY{});
}

void Send_Chat(std::string_view message) {
    SendPacket(CS_BC_CHAT{{.Message_ = message}});
}

void Send_Emoticon(uint8_t type, uint8_t index) {
    SendPacket(CS_BC_EMOTICON{{.Type_ = type, .Index_ = index}});
}

void Send_Req_Sync() {
    SendPacket(CS_BC_REQ_SYNC{});
}

void Send_Change_OpenType(CARD_OPEN_TYPE openType) {
    SendPacket(CS_CHANGE_OPEN_TYPE{.OpenType_ = openType});
}

void BC_Send_Shuffle(bool isShuffleAll) {
    SendPacket(CS_BC_REQ_SHUFFLE{banked::shuffleRequest(isShuffleAll)});
}

}  // namespace zelk::SendFunctions
