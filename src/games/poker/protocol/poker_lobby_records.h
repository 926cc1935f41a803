#pragma once

// The seven-card rooms and open tables, as the lobby asks for and receives them.

#include "games/common/protocol/table_list_records.h"
#include "net/wire/message_id.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
inline constexpr Number REQ_PK_TABLE_INFO{45};
inline constexpr Number REQ_PK_CUR_TABLE_LIST{46};  // the old list, never sent: the client asks with the new one
inline constexpr Number REQ_PK_CUR_TABLE_LIST_NEW{58};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_PK_TABLE_INFO{58};
inline constexpr Number RESULT_PK_TABLE_INFO_FINISH{59};
inline constexpr Number RESULT_PK_CUR_TABLE_LIST{60};
inline constexpr Number RESULT_PK_CUR_TABLE_LIST_FINISH{61};
inline constexpr Number RESULT_PK_CUR_TABLE_LIST_NEW{82};
}  // namespace LOBBY_MSG_S2C

namespace DEFINE_VAL {
inline constexpr int MAX_TABLE_COUNT_PK = 300;
}

using PK_TABLE_INFO = AnteRoom;
using PK_CUR_TABLE_INFO = OpenTable;  // plays for chips, with bet limit 0
using PK_CUR_TABLE_INFO_NEW = OpenTableWithStakes;

using CS_PK_REQ_TABLE_INFO = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_PK_TABLE_INFO>;
using CS_PK_REQ_CUR_TABLE_LIST = As<CS_REQ_CUR_TABLE_LIST, Domain::Lobby, LOBBY_MSG_C2S::REQ_PK_CUR_TABLE_LIST_NEW>;

using SC_PK_RST_TABLE_INFO = As<RoomList<PK_TABLE_INFO>, Domain::Lobby, LOBBY_MSG_S2C::RESULT_PK_TABLE_INFO>;
using SC_PK_RST_TABLE_INFO_FINISH = Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_PK_TABLE_INFO_FINISH>;
// The client asks for the new list only, but accepts either.
using SC_PK_RST_CUR_TABLE_LIST = As<TableList<PK_CUR_TABLE_INFO, DEFINE_VAL::MAX_TABLE_COUNT_PK>, Domain::Lobby,
                                    LOBBY_MSG_S2C::RESULT_PK_CUR_TABLE_LIST>;
using SC_PK_RST_CUR_TABLE_LIST_NEW = As<TableList<PK_CUR_TABLE_INFO_NEW, DEFINE_VAL::MAX_TABLE_COUNT_PK>, Domain::Lobby,
                                        LOBBY_MSG_S2C::RESULT_PK_CUR_TABLE_LIST_NEW>;
using SC_PK_RST_CUR_TABLE_LIST_FINISH = Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_PK_CUR_TABLE_LIST_FINISH>;

static_assert(SizeHelper::SizeOf<SC_PK_RST_TABLE_INFO>() == 271);
static_assert(SizeHelper::SizeOf<SC_PK_RST_CUR_TABLE_LIST>() == 1514);
static_assert(SizeHelper::SizeOf<SC_PK_RST_CUR_TABLE_LIST_NEW>() == 6314);

namespace SendFunctions {
void PK_Req_TableInfo();
void PK_Req_CurTableList(uint8_t tabletype);
}  // namespace SendFunctions

}  // namespace zelk
