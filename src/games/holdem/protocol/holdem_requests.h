/*
 * Lays down the records that a player sends from a Hold'em table, and the functions that send
 * them. HoldemRequest joins a record body to the Hold'em domain and to a number from
 * HD_INGAME_MSG_C2S. A request without fields of its own is an alias of it, while one with new
 * fields derives from it and lists them in ZELK_RECORD. Callers use the functions in
 * SendFunctions, which build the record and send it.
 */
#pragma once

// What the player does at a Hold'em table.

#include <string_view>

#include "games/common/protocol/table_chat_records.h"
#include "games/holdem/protocol/holdem_types.h"

namespace zelk {

// The value becomes part of the request's type as its number, so entries may be reordered, but a
// changed value turns the request into another one for the receiver.
enum class HD_INGAME_MSG_C2S : uint8_t {
    SEAT_OPEN = 1,
    REQ_BUYIN_INFO = 2,
    REQ_BUYIN = 3,
    BETTING = 4,
    FINISH_ANI = 5,
    BLIND = 6,
    SHOW_CARD = 7,
    CHAT = 8,
    EMOTICON = 9,
    REQ_SYNC = 10,
    GOTO_LOBBY = 11,
    SEAT_LEAVE = 12,
    REQ_SIT_OUT = 13,
    REQ_IM_BACK = 14,
    REQ_ADD_CHIP = 15,
    READY_LOAD = 16,  // never sent
    REQ_SET_AUTOREBUY = 17,
    REQ_SIT_OUT_RESERVE = 18,
};

enum class BlindChoice : uint8_t { Post, Decline };

// Without a second argument the request carries just UserOnData; a shared body such as CS_CHAT
// takes its place where the request has one.
template <HD_INGAME_MSG_C2S Number, class Record = UserOnData>
using HoldemRequest = As<Record, Domain::Holdem, Number>;

using CS_HD_REQ_BUYIN_INFO = HoldemRequest<HD_INGAME_MSG_C2S::REQ_BUYIN_INFO>;
using CS_HD_FINISH_ANI = HoldemRequest<HD_INGAME_MSG_C2S::FINISH_ANI, CS_FINISH_ANI>;
using CS_HD_CHAT = HoldemRequest<HD_INGAME_MSG_C2S::CHAT, CS_CHAT>;
using CS_HD_EMOTICON = HoldemRequest<HD_INGAME_MSG_C2S::EMOTICON, CS_EMOTICON>;
using CS_HD_REQ_SYNC = HoldemRequest<HD_INGAME_MSG_C2S::REQ_SYNC>;
using CS_HD_GOTO_LOBBY = HoldemRequest<HD_INGAME_MSG_C2S::GOTO_LOBBY>;
using CS_HD_SEAT_LEAVE = HoldemRequest<HD_INGAME_MSG_C2S::SEAT_LEAVE>;
using CS_HD_REQ_SIT_OUT = HoldemRequest<HD_INGAME_MSG_C2S::REQ_SIT_OUT>;
using CS_HD_REQ_IM_BACK = HoldemRequest<HD_INGAME_MSG_C2S::REQ_IM_BACK>;
using CS_HD_REQ_ADD_CHIP = HoldemRequest<HD_INGAME_MSG_C2S::REQ_ADD_CHIP>;

struct CS_HD_OPEN_SEAT : HoldemRequest<HD_INGAME_MSG_C2S::SEAT_OPEN> {
    uint8_t SeatIndex_{};
};
// The number is the record's packed size: 12 bytes for the base and 1 for the seat. A new field
// has to raise it by its own packed size and be named in the list.
ZELK_RECORD(CS_HD_OPEN_SEAT, 13, SeatIndex_);

struct CS_HD_BUYIN : HoldemRequest<HD_INGAME_MSG_C2S::REQ_BUYIN> {
    int64_t BuyInAmount_{};
};
ZELK_RECORD(CS_HD_BUYIN, 20, BuyInAmount_);

struct CS_HD_BET : HoldemRequest<HD_INGAME_MSG_C2S::BETTING> {
    HD_BETTYPE Act_Index_{};
    int64_t BetChip_{};  // what the action adds
};
// 12 for the base, 1 for the action and 8 for the chips make 21, with no padding between them.
ZELK_RECORD(CS_HD_BET, 21, Act_Index_, BetChip_);

struct CS_HD_BLIND : HoldemRequest<HD_INGAME_MSG_C2S::BLIND> {
    // Left unset, this is Post, the enum's 0, so a sender has to set Decline explicitly.
    BlindChoice Choice_{};
    HD_BETTYPE BlindType_{};  // of the blind that was asked for
};
ZELK_RECORD(CS_HD_BLIND, 14, Choice_, BlindType_);

struct CS_HD_SHOW_CARD : HoldemRequest<HD_INGAME_MSG_C2S::SHOW_CARD> {
    HD_SHOW_CARD_OPTION Option_{};
};
ZELK_RECORD(CS_HD_SHOW_CARD, 13, Option_);

struct CS_HD_SET_AUTOREBUY : HoldemRequest<HD_INGAME_MSG_C2S::REQ_SET_AUTOREBUY> {
    int64_t AutoBuyInAmount_{};  // 0 switches it off
};
ZELK_RECORD(CS_HD_SET_AUTOREBUY, 20, AutoBuyInAmount_);

struct CS_HD_SIT_OUT_RESERVE : HoldemRequest<HD_INGAME_MSG_C2S::REQ_SIT_OUT_RESERVE> {
    uint8_t Option_{};  // 1 sit out after this hand, 0 stay after all
};
ZELK_RECORD(CS_HD_SIT_OUT_RESERVE, 13, Option_);

// The protocol has these two layouts, but no request of this client carries them.
using CS_HD_READY_GAME = CS_READY_INGAME;

// It derives from UserOnData directly and so gets no request number here; CS_HD_REQ_ADD_CHIP,
// which is sent, has no amount.
struct CS_HD_ADD_CHIP : UserOnData {
    int64_t BuyInAmount_{};
};
ZELK_RECORD(CS_HD_ADD_CHIP, 20, BuyInAmount_);

namespace SendFunctions {

void HD_Send_SeatOpen(uint8_t seatIndex);
void HD_Send_BuyinInfo();
void HD_Send_Buyin(int64_t amount);
void HD_Send_Bet(HD_BETTYPE action, int64_t amount);
void HD_Send_FinishAni(HD_TABLE_STATE finished);
void HD_Send_Blind(BlindChoice choice, HD_BETTYPE blindType);
void HD_Send_ShowCard(HD_SHOW_CARD_OPTION option);
void HD_Send_Chat(std::string_view message);
void HD_Send_Emoticon(uint8_t type, uint8_t index);
void HD_Send_Req_Sync();
void HD_GoToLobby();
void HD_Send_SeatLeave();
void HD_Send_Req_SitOut();
void HD_Send_Req_ImBack();
void HD_Send_Req_AddChip();
void HD_Send_Req_AutoRebuy(int64_t amount);
void HD_Send_Req_SitOutReserve(uint8_t option);

}  // namespace SendFunctions
}  // namespace zelk
