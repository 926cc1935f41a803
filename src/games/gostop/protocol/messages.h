/*
 * Numbers the Go-Stop messages and builds the base types of their records, so that a record's type
 * carries its message number. The two directions are numbered independently: 3 is
 * CHOOSE_CARD_FOR_FIRST going out but ASK_CHOOSE_CARD coming in.
 */
#pragma once

#include "net/wire/packet.h"

namespace zelk {

// The values are written out because both ends must agree on them; inserting a member must not
// shift the others.
enum class GOSTOP_MSG_C2S : uint8_t {
    GAME_READY = 1,
    GAME_START = 2,
    CHOOSE_CARD_FOR_FIRST = 3,
    FINISH_ANI = 4,
    DRAW_CARD = 5,
    CHOOSE_GOSTOP = 6,
    CHOOSE_CARD_TWO = 7,
    GOTO_LOBBY = 8,
    REQ_SYNC = 9,
    REQ_SHAKE = 10,
    CHOOSE_KUKSSANG = 11,
    CHOOSE_AUTO_PLAY = 12,
    CHOOSE_CHONGTONG = 13,
    EMOTICON = 14,
    REQ_OUT_RESERVE = 15,
};

enum class GOSTOP_MSG_S2C : uint8_t {
    PLAYER_JOIN = 0,
    ASK_GAME_START = 1,
    GAME_START = 2,
    ASK_CHOOSE_CARD = 3,
    RESULT_CHOOSE_CARD_FOR_FIRST = 4,
    FIRST_ACTION = 5,
    ASK_DRAW_CARD = 6,
    RESULT_DRAW_CARD = 7,
    ASK_GOSTOP = 8,
    RESULT_GOSTOP = 9,
    ASK_CHOOSE_CARD_TWO = 10,
    RESULT_CHOOSE_CARD_TWO = 11,
    GAME_RESULT = 12,
    LEAVE_PLAYER = 13,
    RESULT_GOTO_LOBBY = 14,
    ADD_HAND_CARD = 15,  // has no record; the frame is dropped
    RESULT_DRAW_CARD_BONUS = 16,
    CANCEL_GAME = 17,
    SYNC_TABLE = 18,
    SYNC_TABLE_GAME = 19,
    RESULT_SHAKE = 20,
    ASK_CHOOSE_KUKSSANG = 21,
    RESULT_CHOOSE_KUKSSANG = 22,
    USER_PLAY_STATUS = 23,
    RESULT_FIRST_FUCK = 24,
    ASK_CHOOSE_CHONGTONG = 25,
    RESULT_EMOTICON = 26,
    MISSION_START = 27,
    MISSION_UPDATE = 28,
    RESULT_CHOOSE_CHONGTONG = 29,
    RESULT_OUT_RESERVE = 30,
};

// The parameter is a scoped enumeration, so passing a GOSTOP_MSG_S2C member here does not compile.
template <GOSTOP_MSG_C2S Number>
using GoStopRequest = Request<Domain::GoStop, Number>;

template <GOSTOP_MSG_S2C Number>
using GoStopReply = Reply<Domain::GoStop, Number>;

}  // namespace zelk
