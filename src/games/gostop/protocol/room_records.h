#pragma once

// Go-Stop's messages in the lobby domain.

#include "net/wire/define_val.h"
#include "net/wire/packet.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
inline constexpr Number REQ_GOSTOP_TABLE_INFO{64};
inline constexpr Number REQ_MG_CUR_TABLE_LIST{72};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_GOSTOP_TABLE_INFO{88};
inline constexpr Number RESULT_GOSTOP_TABLE_INFO_FINISH{89};
inline constexpr Number GOSTOP_TABLE_USER_COUNT{96};
}  // namespace LOBBY_MSG_S2C

enum class GOSTOP_TABLE_TYPE : uint8_t { GTT_NORMAL, GTT_FREE };

// One room: a type of table and its stake.
struct GOSTOP_TABLE_INFO {
    uint8_t Type_{};  // from 1
    int64_t MinEnter_{};
    int64_t MaxEnter_{};
    int64_t Jum_{};  // chips per point
};
ZELK_RECORD(GOSTOP_TABLE_INFO, 25, Type_, MinEnter_, MaxEnter_, Jum_);

using CS_GOSTOP_REQ_TABLE_INFO = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_GOSTOP_TABLE_INFO>;
using CS_GOSTOP_REQ_CUR_TABLE_LIST = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_MG_CUR_TABLE_LIST>;

struct SC_GOSTOP_RST_TABLE_INFO : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_GOSTOP_TABLE_INFO> {
    static constexpr bool kMustBeWhole = true;

    uint8_t Count_{};
    std::array<GOSTOP_TABLE_INFO, DEFINE_VAL::TABLE_TYPE_COUNT> TableInfoArray_{};
    std::array<GOSTOP_TABLE_TYPE, DEFINE_VAL::TABLE_TYPE_COUNT> GoStop_TableType_{};
    std::array<uint8_t, DEFINE_VAL::TABLE_TYPE_COUNT> GoStop_Exp_{};  // experience multiplier, at Type_ - 1

    bool valid() const;
};
ZELK_RECORD(SC_GOSTOP_RST_TABLE_INFO, 281, Count_, TableInfoArray_, GoStop_TableType_, GoStop_Exp_);

using SC_GOSTOP_RST_TABLE_INFO_FINISH = Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_GOSTOP_TABLE_INFO_FINISH>;

// How many are playing in each room.
struct SC_GOSTOP_TABLE_USER_COUNT : Reply<Domain::Lobby, LOBBY_MSG_S2C::GOSTOP_TABLE_USER_COUNT> {
    static constexpr bool kMustBeWhole = true;

    std::array<int64_t, DEFINE_VAL::TABLE_TYPE_COUNT> UserCount_{};  // at Type_, so room 10 has none
};
ZELK_RECORD(SC_GOSTOP_TABLE_USER_COUNT, 90, UserCount_);

namespace SendFunctions {

void GS_Req_TableInfo();
void GS_Req_CurTableList();

}  // namespace SendFunctions
}  // namespace zelk
