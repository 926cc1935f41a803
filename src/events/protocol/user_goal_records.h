/*
 * Defines the goal list, the update of a single goal and the claim of a prize. A goal has no
 * sequence number: its GOAL_TYPE is what a claim sends and what an update or a prize reply
 * carries, so it serves as the key between them. The list is a fixed array of 30 slots, and empty
 * ones travel too.
 */
#pragma once

// The user goals: long-running targets at Baccarat and Blackjack, each with one prize.

#include <array>
#include <cstdint>

#include "net/route.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
inline constexpr Number REQ_USERGOAL_INFO{40};
inline constexpr Number REQ_USERGOAL_GET_PRIZE{41};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_USERGOAL_INFO{45};
inline constexpr Number RESULT_USERGOAL_GET_PRIZE{46};
inline constexpr Number UPDATE_USERGOAL_INFO{47};
}  // namespace LOBBY_MSG_S2C

namespace DEFINE_VAL {
inline constexpr int USERGOAL_COUNT = 30;
}  // namespace DEFINE_VAL

// These values go over the wire as one byte, so a new type belongs at the end; one put in between
// would renumber those after it.
enum class GOAL_TYPE : uint8_t {
    NONE,
    BC_GAMECOUNT,
    BC_NATURAL_9,
    BC_TIE_WIN,
    BC_PAIR_WIN,
    BJ_GAMECOUNT,
    BJ_BLACKJACK,
    BJ_PAIR_WIN
};
enum class GOAL_STATE : uint8_t { NONE, START, GET, GIVEN, EXPIRED };

// One goal; type NONE is an empty slot.
struct GOAL_DATA {
    GOAL_TYPE GoalType_{};
    GOAL_STATE Goal_State_{};
    int32_t Goal_Dest_{};
    int32_t CurCount_{};
    REWARD_TYPE RewardType_{};
    int64_t RewardCount_{};
};
ZELK_RECORD(GOAL_DATA, 19, GoalType_, Goal_State_, Goal_Dest_, CurCount_, RewardType_, RewardCount_);

using CS_REQ_USERGOAL_INFO = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_USERGOAL_INFO>;

struct CS_REQ_USERGOAL_GET_PRIZE : Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_USERGOAL_GET_PRIZE> {
    GOAL_TYPE GoalType_{};
};
ZELK_RECORD(CS_REQ_USERGOAL_GET_PRIZE, 13, GoalType_);

struct SC_RST_USERGOAL_INFO : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_USERGOAL_INFO> {
    std::array<GOAL_DATA, DEFINE_VAL::USERGOAL_COUNT> GoalData_{};
};
ZELK_RECORD(SC_RST_USERGOAL_INFO, 580, GoalData_);

// Brings the whole goal but no slot number, so the entry to replace has to be found by GoalType_.
struct SC_UPDATE_USERGOAL_INFO : Reply<Domain::Lobby, LOBBY_MSG_S2C::UPDATE_USERGOAL_INFO> {
    GOAL_DATA GoalData_{};
};
ZELK_RECORD(SC_UPDATE_USERGOAL_INFO, 29, GoalData_);

struct SC_RST_USERGOAL_PRIZE : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_USERGOAL_GET_PRIZE> {
    uint8_t Result_{};  // 0: paid
    // Four bytes here, while GOAL_DATA and the claim use one; giving it the enum's type would
    // shorten the record to 37 and shift every later field.
    int32_t GoalType_{};
    REWARD_TYPE RewardType_{};
    int64_t RewardCount_{};
    int64_t ResultChip_{};
    int64_t ResultGem_{};
};
ZELK_RECORD(SC_RST_USERGOAL_PRIZE, 40, Result_, GoalType_, RewardType_, RewardCount_, ResultChip_, ResultGem_);

namespace SendFunctions {
void Req_UserGoalInfo_List();
void Req_UserGoalInfo_Get_Prize(int GoalType);
}  // namespace SendFunctions

RouteTable userGoalRoutes();

}  // namespace zelk
