/*
 * Gives the lobby's Blackjack messages their numbers and ties each number to a record. Most
 * records are layouts shared with other code, which Request, Reply and As bind to the lobby domain
 * and a number; the scoreboard reply alone is laid out here. The stated sizes hold the layouts to
 * the byte counts the client expects.
 */
#pragma once

// The Blackjack rooms, open tables and shoe histories, as the lobby asks for and receives them.

#include "games/blackjack/protocol/blackjack_types.h"
#include "games/common/protocol/banked_room_records.h"
#include "net/wire/message_id.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
// Requests and replies are numbered separately, so a number means something only together with its
// direction: 33 asks for the open tables here but brings the rooms in LOBBY_MSG_S2C.
inline constexpr Number REQ_BJ_TABLE_INFO{32};
inline constexpr Number REQ_BJ_CUR_TABLE_LIST{33};
inline constexpr Number REQ_SCOREBOARD_BJ{61};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_BJ_TABLE_INFO{33};
inline constexpr Number RESULT_BJ_TABLE_INFO_FINISH{34};
inline constexpr Number RESULT_BJ_CUR_TABLE_LIST{35};
inline constexpr Number RESULT_BJ_CUR_TABLE_LIST_FINISH{36};
inline constexpr Number RESULT_SCOREBOARD_BJ{85};
}  // namespace LOBBY_MSG_S2C

namespace DEFINE_VAL {
// Goes into the type of the open-table reply, whose size is asserted below, so a change here has
// to be weighed against that size.
inline constexpr int MAX_TABLE_COUNT_BJ = 300;
}

using TABLE_INFO_BJ = banked::Room;
using CUR_TABLE_INFO_BJ = OpenTable;  // its SpeedType_ is the number of decks

using CS_BJ_REQ_TABLE_INFO = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_BJ_TABLE_INFO>;
using CS_BJ_REQ_CUR_TABLE_LIST = As<CS_REQ_CUR_TABLE_LIST, Domain::Lobby, LOBBY_MSG_C2S::REQ_BJ_CUR_TABLE_LIST>;
using CS_REQ_SCOREBOARD_BJ = As<banked::ScoreboardRequest, Domain::Lobby, LOBBY_MSG_C2S::REQ_SCOREBOARD_BJ>;

using SC_BJ_RST_TABLE_INFO = As<RoomList<TABLE_INFO_BJ>, Domain::Lobby, LOBBY_MSG_S2C::RESULT_BJ_TABLE_INFO>;
using SC_BJ_RST_TABLE_INFO_FINISH = Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_BJ_TABLE_INFO_FINISH>;
using SC_BJ_RST_CUR_TABLE_LIST = As<TableList<CUR_TABLE_INFO_BJ, DEFINE_VAL::MAX_TABLE_COUNT_BJ>, Domain::Lobby,
                                    LOBBY_MSG_S2C::RESULT_BJ_CUR_TABLE_LIST>;
using SC_BJ_RST_CUR_TABLE_LIST_FINISH = Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_BJ_CUR_TABLE_LIST_FINISH>;

// These layouts come from shared templates, so an edit made there for another game stops the build
// here if it changes their size.
static_assert(SizeHelper::SizeOf<SC_BJ_RST_TABLE_INFO>() == 1551);
static_assert(SizeHelper::SizeOf<SC_BJ_RST_CUR_TABLE_LIST>() == 1514);

struct SC_RST_SCOREBOARD_BJ : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_SCOREBOARD_BJ> {
    uint16_t TableIndex_{};   // unread
    uint8_t CurGameIndex_{};  // unread
    // The dealer's and the seats' histories are the two arguments that scoreColumnsOf takes to
    // build the scoreboard.
    GAME_HISTORY_BJ History_Dealer_{};
    PerBlackjackSeat<GAME_HISTORY_BJ> History_Player_{};
};
ZELK_RECORD(SC_RST_SCOREBOARD_BJ, 413, TableIndex_, CurGameIndex_, History_Dealer_, History_Player_);

namespace SendFunctions {
void BJ_Req_TableInfo();
void BJ_Req_CurTableList(uint8_t tabletype);
// The index is 16 bits wide, like TableIndex_ in the reply, while BlackjackModel keeps its own in
// 32 bits, so passing that one narrows it.
void Send_Table_Scoreboard_Data_BJ(uint16_t tableIndex);
}  // namespace SendFunctions

}  // namespace zelk
