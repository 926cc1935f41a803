/*
 * Gives the message numbers, record layouts and size checks for listing Hold'em rooms and open
 * tables. ZELK_RECORD names the fields of a record in wire order along with their total size,
 * which counts no padding. The message types at the end tie these records to their numbers, and
 * each list has a separate finish message.
 */
#pragma once

// The Hold'em rooms and open tables, as the lobby asks for and receives them.

#include "games/common/protocol/table_list_records.h"
#include "net/wire/message_id.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
// These numbers identify the messages on the wire, so they have to match the server's.
inline constexpr Number REQ_HD_TABLE_INFO{56};
inline constexpr Number REQ_HD_CUR_TABLE_LIST{57};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_HD_TABLE_INFO{75};
inline constexpr Number RESULT_HD_TABLE_INFO_FINISH{76};
inline constexpr Number RESULT_HD_CUR_TABLE_LIST{77};
inline constexpr Number RESULT_HD_CUR_TABLE_LIST_FINISH{78};
inline constexpr Number RESULT_HD_CUR_TABLE_LIST_NEW{105};
}  // namespace LOBBY_MSG_S2C

namespace DEFINE_VAL {
// Sizes both table lists, so changing it also changes the message sizes asserted below.
inline constexpr int MAX_TABLE_COUNT_HD = 300;
}

// The order fixes the values sent, and the uint8_t base keeps the field at one byte.
enum class HD_LIMIT_TYPE : uint8_t { NOLIMIT, POTLIMIT, FIXEDLIMIT, HALFLIMIT };

struct HD_TABLE_INFO {
    HD_LIMIT_TYPE LimitType_{};  // unread
    uint8_t Type_{};             // the key by which tables and entry requests name the room
    int64_t Ante_{};             // unread
    int64_t SB_{};
    int64_t BB_{};
    int64_t MinBuyIn_{};
    int64_t MaxBuyIn_{};
};
// Two one-byte fields and five amounts of eight bytes make 42; sizeof would also count padding.
ZELK_RECORD(HD_TABLE_INFO, 42, LimitType_, Type_, Ante_, SB_, BB_, MinBuyIn_, MaxBuyIn_);

// A later layout of a room, which no message carries.
struct HD_TABLE_INFO_NEW {
    int64_t BetLimit_{};
    uint8_t Type_{};
    int64_t Ante_{};
    int64_t SB_{};
    int64_t BB_{};
    int64_t MinBuyIn_{};
    int64_t MaxBuyIn_{};
    int64_t Reserverd_{};
};
ZELK_RECORD(HD_TABLE_INFO_NEW, 57, BetLimit_, Type_, Ante_, SB_, BB_, MinBuyIn_, MaxBuyIn_, Reserverd_);

// A table of the older list, which always plays for chips.
struct HD_CUR_TABLE_INFO : OpenTable {
    static constexpr int kShortTable = 6;
    static constexpr int kFullTable = 9;

    int64_t BetLimit_{};  // 0 no limit, 1 limit
    uint8_t MaxUserCount_{};

    // Only a count of exactly 6 gives the short table; anything else, 0 included, is taken as 9
    // places.
    int places() const { return MaxUserCount_ == kShortTable ? kShortTable : kFullTable; }
};
ZELK_RECORD(HD_CUR_TABLE_INFO, 14, TableIndex_, TableType_, SpeedType_, UserCount_, BetLimit_, MaxUserCount_);

struct HD_CUR_TABLE_INFO_NEW : HD_CUR_TABLE_INFO {
    REWARD_TYPE RewardType_{};
    // With the one-byte RewardType_, these seven bytes account for the growth from 14 to 22.
    std::array<uint8_t, 7> Reserved_{};

    REWARD_TYPE currency() const { return tableCurrency(RewardType_); }
};
// The inherited fields are listed again and come first, so an entry begins with the same 14 bytes
// as the older one.
ZELK_RECORD(HD_CUR_TABLE_INFO_NEW, 22, TableIndex_, TableType_, SpeedType_, UserCount_, BetLimit_, MaxUserCount_,
            RewardType_, Reserved_);

using CS_HD_REQ_TABLE_INFO = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_HD_TABLE_INFO>;
using CS_HD_REQ_CUR_TABLE_LIST = As<CS_REQ_CUR_TABLE_LIST, Domain::Lobby, LOBBY_MSG_C2S::REQ_HD_CUR_TABLE_LIST>;

using SC_HD_RST_TABLE_INFO = As<RoomList<HD_TABLE_INFO>, Domain::Lobby, LOBBY_MSG_S2C::RESULT_HD_TABLE_INFO>;
using SC_HD_RST_TABLE_INFO_FINISH = Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_HD_TABLE_INFO_FINISH>;
using SC_HD_RST_CUR_TABLE_LIST = As<TableList<HD_CUR_TABLE_INFO, DEFINE_VAL::MAX_TABLE_COUNT_HD>, Domain::Lobby,
                                    LOBBY_MSG_S2C::RESULT_HD_CUR_TABLE_LIST>;
using SC_HD_RST_CUR_TABLE_LIST_NEW = As<TableList<HD_CUR_TABLE_INFO_NEW, DEFINE_VAL::MAX_TABLE_COUNT_HD>, Domain::Lobby,
                                        LOBBY_MSG_S2C::RESULT_HD_CUR_TABLE_LIST_NEW>;
using SC_HD_RST_CUR_TABLE_LIST_FINISH = Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_HD_CUR_TABLE_LIST_FINISH>;

// These catch a layout change at compile time. 300 tables of 14 bytes take 4200 of the 4214, and
// 300 of 22 bytes take 6600 of the 6614, which leaves 14 bytes in both for what precedes or
// follows the entries.
static_assert(SizeHelper::SizeOf<SC_HD_RST_TABLE_INFO>() == 431);
static_assert(SizeHelper::SizeOf<SC_HD_RST_CUR_TABLE_LIST>() == 4214);
static_assert(SizeHelper::SizeOf<SC_HD_RST_CUR_TABLE_LIST_NEW>() == 6614);

namespace SendFunctions {
void HD_Req_TableInfo();
void HD_Req_CurTableList(uint8_t tabletype);
}  // namespace SendFunctions

}  // namespace zelk
