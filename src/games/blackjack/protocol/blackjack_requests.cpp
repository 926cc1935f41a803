/*
 * Turns each request of the player or the lobby into one packet and hands it to SendPacket. The
 * functions keep no state, check neither their arguments nor the state of the table, and return
 * nothing. A caller therefore has to decide beforehand whether a request makes sense at this
 * moment.
 */
#include "games/blackjack/protocol/blackjack_requests.h"

#include "games/blackjack/protocol/blackjack_lobby_records.h"
#include "net/send_functions.h"

namespace zelk::SendFunctions {

void BJ_Req_TableInfo() {
    SendPacket(CS_BJ_REQ_TABLE_INFO{});
}

void BJ_Req_CurTableList(uint8_t tabletype) {
    SendPacket(CS_BJ_REQ_CUR_TABLE_LIST{{.TableType_ = tabletype}});
}

void Send_Table_Scoreboard_Data_BJ(uint16_t tableIndex) {
    SendPacket(CS_REQ_SCOREBOARD_BJ{{.TableIndex_ = tableIndex}});
}

void BJ_Send_Ready() {
    SendPacket(CS_BJ_READY_GAME{});
}

void BJ_Send_Bet(const AreaAmounts& stakes) {
    SendPacket(CS_BJ_BET{{.Betting_ = stakes}});
}

void BJ_Send_Deal(const AreaAmounts& stakes, BET_TYPE betType) {
    SendPacket(CS_BJ_DEAL{{.BetType_ = betType, .Betting_ = stakes}});
}

// TABLE_STATE_BJ is itself a uint8_t, so the cast loses nothing: BETTING goes out as 3.
void BJ_Send_FinishAni(TABLE_STATE_BJ finished) {
    SendPacket(CS_BJ_FINISH_ANI{{.State_ = static_cast<uint8_t>(finished)}});
}

void BJ_GoToLobby() {
    SendPacket(CS_BJ_GOTO_LOBBY{});
}

void BJ_Send_Chat(std::string_view message) {
    SendPacket(CS_BJ_CHAT{{.Message_ = message}});
}

void BJ_Send_Emoticon(uint8_t type, uint8_t index) {
    SendPacket(CS_BJ_EMOTICON{{.Type_ = type, .Index_ = index}});
}

void BJ_Send_Req_Sync() {
    SendPacket(CS_BJ_REQ_SYNC{});
}

void BJ_Send_Action(ACTION_BJ action) {
    // Selection_ is a member of this packet itself, so it takes no inner braces, unlike the fields
    // of the other packets here.
    SendPacket(CS_BJ_ACTION{.Selection_ = action});
}

void BJ_Send_Insurance(bool take) {
    SendPacket(CS_BJ_INSURANCE{{.Selection_ = take}});
}

void BJ_Send_EvenMoney(bool take) {
    SendPacket(CS_BJ_EVENMONEY{{.Selection_ = take}});
}

void BJ_Send_Shuffle(bool isShuffleAll) {
    SendPacket(CS_BJ_REQ_SHUFFLE{banked::shuffleRequest(isShuffleAll)});
}

}  // namespace zelk::SendFunctions
