/*
 * Turns each call into one record and passes it to SendPacket. No state is kept between calls and
 * the arguments go into the record as given, so a seat index from 0 to 8 or a sensible amount is
 * up to the caller. The functions return nothing, so a caller can't tell from the call how the
 * request fared.
 */
#include "games/holdem/protocol/holdem_requests.h"

#include "games/holdem/protocol/holdem_lobby_records.h"
#include "net/send_functions.h"

namespace zelk::SendFunctions {

void HD_Req_TableInfo() {
    SendPacket(CS_HD_REQ_TABLE_INFO{});
}

void HD_Req_CurTableList(uint8_t tabletype) {
    SendPacket(CS_HD_REQ_CUR_TABLE_LIST{{.TableType_ = tabletype}});
}

void HD_Send_SeatOpen(uint8_t seatIndex) {
    SendPacket(CS_HD_OPEN_SEAT{.SeatIndex_ = seatIndex});
}

void HD_Send_BuyinInfo() {
    SendPacket(CS_HD_REQ_BUYIN_INFO{});
}

void HD_Send_Buyin(int64_t amount) {
    SendPacket(CS_HD_BUYIN{.BuyInAmount_ = amount});
}

void HD_Send_Bet(HD_BETTYPE action, int64_t amount) {
    SendPacket(CS_HD_BET{.Act_Index_ = action, .BetChip_ = amount});
}

void HD_Send_FinishAni(HD_TABLE_STATE finished) {
    // The inner braces fill the shared CS_FINISH_ANI that the numbered type is built on. The state
    // travels as its number: WAIT is 1, so FLOP goes out as 5.
    SendPacket(CS_HD_FINISH_ANI{{.State_ = static_cast<uint8_t>(finished)}});
}

void HD_Send_Blind(BlindChoice choice, HD_BETTYPE blindType) {
    SendPacket(CS_HD_BLIND{.Choice_ = choice, .BlindType_ = blindType});
}

void HD_Send_ShowCard(HD_SHOW_CARD_OPTION option) {
    SendPacket(CS_HD_SHOW_CARD{.Option_ = option});
}

void HD_Send_Chat(std::string_view message) {
    SendPacket(CS_HD_CHAT{{.Message_ = message}});
}

void HD_Send_Emoticon(uint8_t type, uint8_t index) {
    SendPacket(CS_HD_EMOTICON{{.Type_ = type, .Index_ = index}});
}

void HD_Send_Req_Sync() {
    SendPacket(CS_HD_REQ_SYNC{});
}

void HD_GoToLobby() {
    SendPacket(CS_HD_GOTO_LOBBY{});
}

void HD_Send_SeatLeave() {
    SendPacket(CS_HD_SEAT_LEAVE{});
}

void HD_Send_Req_SitOut() {
    SendPacket(CS_HD_REQ_SIT_OUT{});
}

void HD_Send_Req_ImBack() {
    SendPacket(CS_HD_REQ_IM_BACK{});
}

void HD_Send_Req_AddChip() {
    // This request is bare: no amount travels with it, unlike HD_Send_Buyin.
    SendPacket(CS_HD_REQ_ADD_CHIP{});
}

void HD_Send_Req_AutoRebuy(int64_t amount) {
    SendPacket(CS_HD_SET_AUTOREBUY{.AutoBuyInAmount_ = amount});
}

void HD_Send_Req_SitOutReserve(uint8_t option) {
    SendPacket(CS_HD_SIT_OUT_RESERVE{.Option_ = option});
}

}  // namespace zelk::SendFunctions
