#pragma once

// The win-streak missions of the Baccarat and Blackjack tables. The server pushes them; the client sends nothing.

#include <algorithm>
#include <array>
#include <cstdint>

#include "net/route.h"
#include "net/wire/message_id.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace LOBBY_MSG_S2C {
inline constexpr Number CUR_MISSION_DATA{48};
}  // namespace LOBBY_MSG_S2C

namespace DEFINE_VAL {
inline constexpr int TABLE_MISSION_COUNT = 10;
// The longest streak that a mission asks for.
inline constexpr int32_t TABLE_MISSION_LONGEST_STREAK = 20;
}  // namespace DEFINE_VAL

enum class MISSION_TYPE : uint8_t {
    NONE,
    BC_STRAIGHT_WIN_5,
    BC_STRAIGHT_WIN_10,
    BC_STRAIGHT_WIN_15,
    BC_STRAIGHT_WIN_20,
    BJ_STRAIGHT_WIN_5,
    BJ_STRAIGHT_WIN_10,
    BJ_STRAIGHT_WIN_15,
    BJ_STRAIGHT_WIN_20,
    COUNT,
};

enum class MISSION_STATE : uint8_t { GOING, GET_NOW, GOT };

// One streak: how many wins in a row so far, how many it asks, and what it pays. Type 0 is an empty slot.
struct MISSION_DATA {
    MISSION_TYPE MissionType_{};
    MISSION_STATE MissionState_{};
    int32_t Mission_Cur_{};
    int32_t Mission_Dest_{};
    REWARD_TYPE RewardType_{};
    int64_t RewardCount_{};
    int64_t MinBet_{};  // the least stake of a hand that counts

    // The progress line draws one number a win asked for.
    bool valid() const {
        return MissionType_ < MISSION_TYPE::COUNT && Mission_Dest_ >= 0 &&
               Mission_Dest_ <= DEFINE_VAL::TABLE_MISSION_LONGEST_STREAK;
    }
};
ZELK_RECORD(MISSION_DATA, 27, MissionType_, MissionState_, Mission_Cur_, Mission_Dest_, RewardType_, RewardCount_,
            MinBet_);

struct SC_CUR_MISSION_DATA : Reply<Domain::Lobby, LOBBY_MSG_S2C::CUR_MISSION_DATA> {
    std::array<MISSION_DATA, DEFINE_VAL::TABLE_MISSION_COUNT> Data_{};

    bool valid() const {
        return std::ranges::all_of(Data_, [](const MISSION_DATA& mission) { return mission.valid(); });
    }
};
ZELK_RECORD(SC_CUR_MISSION_DATA, 280, Data_);

RouteTable streakMissionRoutes();

}  // namespace zelk
