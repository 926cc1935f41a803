#pragma once

// What the Go-Stop table asks of the server, or of the offline engine.

#include "games/common/protocol/table_chat_records.h"
#include "games/gostop/protocol/flower_card.h"
#include "games/gostop/protocol/limits.h"
#include "games/gostop/protocol/messages.h"

namespace zelk {

// The table scene is set up and wants the table's state.
struct CS_GOSTOP_READY : GoStopRequest<GOSTOP_MSG_C2S::GAME_READY> {
    int64_t Reserved1_{};
};
ZELK_RECORD(CS_GOSTOP_READY, 20, Reserved1_);

struct CS_GOSTOP_GAME_START : GoStopRequest<GOSTOP_MSG_C2S::GAME_START> {
    int64_t Reserved1_{};
};
ZELK_RECORD(CS_GOSTOP_GAME_START, 20, Reserved1_);

// The client sends the bare header; the form with an index is declared by the protocol but never built.
using CS_GOSTOP_CHOOSE_CARD_FOR_FIRST = GoStopRequest<GOSTOP_MSG_C2S::CHOOSE_CARD_FOR_FIRST>;

struct CS_GOSTOP_CHOOSE_FIRST : GoStopRequest<GOSTOP_MSG_C2S::CHOOSE_CARD_FOR_FIRST> {
    uint8_t Choose_Index_{};
};
ZELK_RECORD(CS_GOSTOP_CHOOSE_FIRST, 13, Choose_Index_);

// The deal or the result has been shown.
struct CS_GOSTOP_FINISH_ANI : GoStopRequest<GOSTOP_MSG_C2S::FINISH_ANI> {
    GOSTOP_TABLE_STATUS TableStatus_{};
};
ZELK_RECORD(CS_GOSTOP_FINISH_ANI, 13, TableStatus_);

// Plays a hand card, a bomb, or a placeholder (with no cards).
struct CS_GOSTOP_DRAW_CARD : GoStopRequest<GOSTOP_MSG_C2S::DRAW_CARD> {
    GOSTOP_DRAW_TYPE DrawType_{};
    FlowerCardArray<DEFINE_VAL::GOSTOP_DRAW_CARD_MAX> DrawCard_{};
};
ZELK_RECORD(CS_GOSTOP_DRAW_CARD, 40, DrawType_, DrawCard_);

struct CS_GOSTOP_CHOOSE_GOSTOP : GoStopRequest<GOSTOP_MSG_C2S::CHOOSE_GOSTOP> {
    GOSTOP_RESULT Choose_{};
};
ZELK_RECORD(CS_GOSTOP_CHOOSE_GOSTOP, 13, Choose_);

// The floor card chosen where two match.
struct CS_GOSTOP_CHOOSE_CARD_TWO : GoStopRequest<GOSTOP_MSG_C2S::CHOOSE_CARD_TWO> {
    GOSTOP_SELECT_TWO_TYPE SelectType_{};
    FlowerCardArray<2> Choose_Card_{};  // for the played card, for the turned card
};
ZELK_RECORD(CS_GOSTOP_CHOOSE_CARD_TWO, 31, SelectType_, Choose_Card_);

using CS_GOSTOP_GOTO_LOBBY = GoStopRequest<GOSTOP_MSG_C2S::GOTO_LOBBY>;
using CS_GOSTOP_REQ_SYNC = GoStopRequest<GOSTOP_MSG_C2S::REQ_SYNC>;

// Shows three cards of a month before playing one of them.
struct CS_GOSTOP_SHAKE : GoStopRequest<GOSTOP_MSG_C2S::REQ_SHAKE> {
    FlowerCardArray<DEFINE_VAL::GOSTOP_SHAKE_COUNT> Cards_{};
    int64_t Reserved_{};
};
ZELK_RECORD(CS_GOSTOP_SHAKE, 56, Cards_, Reserved_);

struct CS_GOSTOP_CHOOSE_KUKSSANG : GoStopRequest<GOSTOP_MSG_C2S::CHOOSE_KUKSSANG> {
    KUKSSANG_TYPE Choose_{};
    int64_t Reserved_{};
};
ZELK_RECORD(CS_GOSTOP_CHOOSE_KUKSSANG, 21, Choose_, Reserved_);

struct CS_GOSTOP_CHOOSE_AUTO_PLAY : GoStopRequest<GOSTOP_MSG_C2S::CHOOSE_AUTO_PLAY> {
    uint8_t Status_{};  // 0 off, 1 on
};
ZELK_RECORD(CS_GOSTOP_CHOOSE_AUTO_PLAY, 13, Status_);

struct CS_GOSTOP_CHOOSE_CHONGTONG : GoStopRequest<GOSTOP_MSG_C2S::CHOOSE_CHONGTONG> {
    GOSTOP_CHONGTONG_CHOOSE Option_{};
};
ZELK_RECORD(CS_GOSTOP_CHOOSE_CHONGTONG, 13, Option_);

using CS_GS_EMOTICON = As<CS_EMOTICON, Domain::GoStop, GOSTOP_MSG_C2S::EMOTICON>;

// Asks to leave after this game, or takes that back.
struct CS_GOSTOP_OUT_RESERVE : GoStopRequest<GOSTOP_MSG_C2S::REQ_OUT_RESERVE> {
    GOSTOP_OUT_RESERVE_TYPE Out_Reserve_{};
};
ZELK_RECORD(CS_GOSTOP_OUT_RESERVE, 13, Out_Reserve_);

}  // namespace zelk
