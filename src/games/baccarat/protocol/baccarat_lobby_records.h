/*
 * Defines the lobby messages for Baccarat rooms, open tables and scoreboards, together with their
 * numbers and sizes. The aliases bind shared record shapes to a domain and a number, while the
 * structs add the Baccarat fields. The functions in SendFunctions are the sending side.
 */
#pragma once

// The Baccarat rooms, open tables and scoreboards, as the lobby asks for and receives them.

#include "foundation/enums/card_open_type.h"
#include "games/baccarat/protocol/baccarat_types.h"
#include "games/common/protocol/banked_room_records.h"
#include "net/wire/message_id.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
inline constexpr Number REQ_TABLE_INFO{12};
inline constexpr Number REQ_CUR_TABLE_LIST{30};
inline constexpr Number REQ_SCOREBOARD{49};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
// Numbers are separate for each direction: 12 and 30 are used in both. A reply need not share its
// request's number, as a scoreboard is asked for with 49 and answered with 65.
inline constexpr Number RESULT_TABLE_INFO{12};
inline constexpr Number RESULT_TABLE_INFO_FINISH{29};
inline constexpr Number RESULT_CUR_TABLE_LIST{30};
inline constexpr Number RESULT_CUR_TABLE_LIST_FINISH{31};
inline constexpr Number RESULT_SCOREBOARD{65};
}  // namespace LOBBY_MSG_S2C

namespace DEFINE_VAL {
inline constexpr int MAX_TABLE_COUNT = 500;
}

using TABLE_INFO = banked::Room;

struct CUR_TABLE_INFO {
    uint16_t TableIndex_{};
    uint8_t TableType_{};  // the room's Type_
    uint8_t Super6_{};
    TABLE_SPEED SpeedType_{};
    CARD_OPEN_TYPE OpenType_{};
    uint8_t MaxUserCount_{};  // unread
    uint8_t UserCount_{};
};
// The size agrees with the fields: two bytes for TableIndex_ and one for each of the other six.
ZELK_RECORD(CUR_TABLE_INFO, 8, TableIndex_, TableType_, Super6_, SpeedType_, OpenType_, MaxUserCount_, UserCount_);

using CS_BC_REQ_TABLE_INFO = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_TABLE_INFO>;
using CS_BC_REQ_CUR_TABLE_LIST = As<CS_REQ_CUR_TABLE_LIST, Domain::Lobby, LOBBY_MSG_C2S::REQ_CUR_TABLE_LIST>;
using CS_REQ_SCOREBOARD = As<banked::ScoreboardRequest, Domain::Lobby, LOBBY_MSG_C2S::REQ_SCOREBOARD>;

using SC_RST_TABLE_INFO = As<RoomList<TABLE_INFO>, Domain::Lobby, LOBBY_MSG_S2C::RESULT_TABLE_INFO>;
using SC_RST_TABLE_INFO_FINISH = Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_TABLE_INFO_FINISH>;
using SC_RST_CUR_TABLE_LIST =
    As<TableList<CUR_TABLE_INFO, DEFINE_VAL::MAX_TABLE_COUNT>, Domain::Lobby, LOBBY_MSG_S2C::RESULT_CUR_TABLE_LIST>;
using SC_RST_CUR_TABLE_LIST_FINISH = Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_CUR_TABLE_LIST_FINISH>;

static_assert(SizeHelper::SizeOf<SC_RST_TABLE_INFO>() == 1551);
// The 500 tables of 8 bytes take 4000 of these bytes, so a change to MAX_TABLE_COUNT or
// CUR_TABLE_INFO must be matched here.
static_assert(SizeHelper::SizeOf<SC_RST_CUR_TABLE_LIST>() == 4014);

struct SC_RST_SCOREBOARD : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_SCOREBOARD> {
    uint16_t TableIndex_{};
    SCORE_BOARD_ARRAY ScoreBoard_{};

    // Tests the scoreboard alone; TableIndex_ is accepted with any value.
    bool valid() const { return ScoreBoard_.valid(); }
};
ZELK_RECORD(SC_RST_SCOREBOARD, 213, TableIndex_, ScoreBoard_);

namespace SendFunctions {
void Req_TableInfo();
void Req_CurTableList(uint8_t tabletype);
void Send_Table_Scoreboard_Data(uint16_t tableIndex);
}  // namespace SendFunctions

}  // namespace zelk
