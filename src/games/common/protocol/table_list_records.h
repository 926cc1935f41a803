#pragma once

// The shapes that the games' room and open-table lists have in common. They travel in the lobby domain.
#include "foundation/enums/declarations.h"
#include "games/common/protocol/record_checks.h"
#include "net/wire/define_val.h"
#include "net/wire/packet.h"

namespace zelk {

struct CS_REQ_CUR_TABLE_LIST : UserOnData {
    uint8_t TableType_{};  // a room type, or 0 for all
};
ZELK_RECORD(CS_REQ_CUR_TABLE_LIST, 13, TableType_);

// The room types of a game.
template <class Room>
struct RoomList : PacketBase2_S {
    uint8_t Count_{};
    std::array<Room, DEFINE_VAL::TABLE_TYPE_COUNT> TableInfoArray_{};

    std::span<const Room> entries() const { return firstEntries(Count_, TableInfoArray_); }

    BOOST_DESCRIBE_CLASS(RoomList, (), (Count_, TableInfoArray_), (), ())
};

// One page of a game's open tables.
template <class Table, size_t Capacity>
struct TableList : PacketBase2_S {
    int32_t Count_{};
    std::array<Table, Capacity> TableListArray_{};

    std::span<const Table> entries() const { return firstEntries(Count_, TableListArray_); }

    BOOST_DESCRIBE_CLASS(TableList, (), (Count_, TableListArray_), (), ())
};

// A room of a game that is played for an ante.
struct AnteRoom {
    uint8_t LimitType_{};  // unread
    uint8_t Type_{};       // the key by which tables and entry requests name the room
    int64_t MinEnter_{};
    int64_t MaxEnter_{};
    int64_t Ante_{};
};
ZELK_RECORD_FIELDS(AnteRoom, LimitType_, Type_, MinEnter_, MaxEnter_, Ante_);

// What every list tells of an open table.
struct OpenTable {
    uint16_t TableIndex_{};
    uint8_t TableType_{};  // the room's Type_
    uint8_t SpeedType_{};
    uint8_t UserCount_{};
};
ZELK_RECORD_FIELDS(OpenTable, TableIndex_, TableType_, SpeedType_, UserCount_);

// The money that a listed table plays for: a table that names none plays for chips.
REWARD_TYPE tableCurrency(REWARD_TYPE listed);

// An open table with its bet limit and its money.
struct OpenTableWithStakes : OpenTable {
    int64_t BetLimit_{};
    REWARD_TYPE RewardType_{};
    std::array<uint8_t, 7> Reserved_{};

    REWARD_TYPE currency() const { return tableCurrency(RewardType_); }
};
ZELK_RECORD_FIELDS(OpenTableWithStakes, TableIndex_, TableType_, SpeedType_, UserCount_, BetLimit_, RewardType_,
                   Reserved_);

}  // namespace zelk
