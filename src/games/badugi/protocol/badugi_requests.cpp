/*
 * Builds one record for each request and hands it straight to SendPacket. Nothing is checked or
 * remembered here, so the caller must pass values that suit the state of the table.
 */
#include "games/badugi/protocol/badugi_requests.h"

#include "games/badugi/protocol/badugi_lobby_records.h"
#include "net/send_functions.h"

namespace zelk::SendFunctions {

void BD_Req_TableInfo() {
    SendPacket(CS_BD_REQ_TABLE_INFO{});
}

void BD_Req_CurTableList(uint8_t tabletype) {
    // The field belongs to a base of the record, and a designated initializer can't name a base's
    // member directly, hence the inner braces.
    SendPacket(CS_BD_REQ_CUR_TABLE_LIST{{.TableType_ = tabletype}});
}

void BD_Send_Ready() {
    SendPacket(CS_BD_READY_GAME{});
}

void BD_Send_ChangeCard(uint8_t changeCount, const BadugiCards& changeCard) {
    SendPacket(CS_BD_CHOOSE_CARD_CHANGE{.ChangeCount_ = changeCount, .ChangeCard_ = changeCard});
}

void BD_Send_Bet(BD_ACTION action) {
    SendPacket(CS_BD_BET{{.Act_Index_ = action}});
}

void BD_Send_FinishAni(BD_TABLE_STATE finished) {
    // The shared record takes the state as a plain number: BETTING_EARLY goes out as 4.
    SendPacket(CS_BD_FINISH_ANI{{.State_ = static_cast<uint8_t>(finished)}});
}

void BD_GoToLobby() {
    SendPacket(CS_BD_GOTO_LOBBY{});
}

void BD_Send_Reserved_Out(uint8_t reserved) {
    SendPacket(CS_BD_RESERVED_OUT{{.Reserved_ = reserved}});
}

void BD_Send_Chat(std::string_view message) {
    SendPacket(CS_BD_CHAT{{.Message_ = message}});
}

void BD_Send_Emoticon(uint8_t type, uint8_t index) {
    SendPacket(CS_BD_EMOTICON{{.Type_ = type, .Index_ = index}});
}

void BD_Send_Req_Sync() {
    SendPacket(CS_BD_REQ_SYNC{});
}

}  // namespace zelk::SendFunctions
