/*
 * Binds the shared lobby records to the Badugi message numbers through aliases alone, so no record
 * here adds a field of its own. Each of the two requests has a list reply and a finish reply, and
 * the two replies have separate numbers.
 */
#pragma once

// The Badugi rooms and open tables, as the lobby asks for and receives them.

#include "games/common/protocol/table_list_records.h"
#include "net/wire/message_id.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
inline constexpr Number REQ_BD_TABLE_INFO{51};
inline constexpr Number REQ_BD_CUR_TABLE_LIST{52};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_BD_TABLE_INFO{67};
inline constexpr Number RESULT_BD_TABLE_INFO_FINISH{68};
inline constexpr Number RESULT_BD_CUR_TABLE_LIST{69};
inline constexpr Number RESULT_BD_CUR_TABLE_LIST_FINISH{70};
}  // namespace LOBBY_MSG_S2C

namespace DEFINE_VAL {
// The cap is a template argument of the table list reply, and so part of that record's type.
inline constexpr int MAX_TABLE_COUNT_BD = 300;
}

using BD_TABLE_INFO = AnteRoom;
using BD_CUR_TABLE_INFO = OpenTableWithStakes;

using CS_BD_REQ_TABLE_INFO = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_BD_TABLE_INFO>;
using CS_BD_REQ_CUR_TABLE_LIST = As<CS_REQ_CUR_TABLE_LIST, Domain::Lobby, LOBBY_MSG_C2S::REQ_BD_CUR_TABLE_LIST>;

using SC_BD_RST_TABLE_INFO = As<RoomList<BD_TABLE_INFO>, Domain::Lobby, LOBBY_MSG_S2C::RESULT_BD_TABLE_INFO>;
using SC_BD_RST_TABLE_INFO_FINISH = Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_BD_TABLE_INFO_FINISH>;
using SC_BD_RST_CUR_TABLE_LIST = As<TableList<BD_CUR_TABLE_INFO, DEFINE_VAL::MAX_TABLE_COUNT_BD>, Domain::Lobby,
                                    LOBBY_MSG_S2C::RESULT_BD_CUR_TABLE_LIST>;
using SC_BD_RST_CUR_TABLE_LIST_FINISH = Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_BD_CUR_TABLE_LIST_FINISH>;

// These stop the build when a change to the shared room or table templates alters the size of a
// Badugi list on the wire.
static_assert(SizeHelper::SizeOf<SC_BD_RST_TABLE_INFO>() == 271);
static_assert(SizeHelper::SizeOf<SC_BD_RST_CUR_TABLE_LIST>() == 6314);

namespace SendFunctions {
void BD_Req_TableInfo();
void BD_Req_CurTableList(uint8_t tabletype);
}  // namespace SendFunctions

}  // namespace zelk
