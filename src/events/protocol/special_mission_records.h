#pragma once

// Special missions: goals that the server sets while the feature is on, each paying once when claimed.

#include <array>
#include <cstdint>

#include "net/route.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"

namespace zelk {

namespace ETC_MSG_C2S {
inline constexpr Number REQ_SPECIAL_MISSION_LIST{6};
inline constexpr Number REQ_SPECIAL_MISSION_REWARD{7};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_SPECIAL_MISSION_LIST{7};
inline constexpr Number RESULT_SPECIAL_MISSION_STATUS{8};
inline constexpr Number RESULT_SPECIAL_MISSION_REWARD{9};
inline constexpr Number SPECIAL_MISSION_USING{10};
}  // namespace ETC_MSG_S2C

namespace DEFINE_VAL {
inline constexpr int SPECIAL_MISSION_COUNT = 50;
}  // namespace DEFINE_VAL

enum class SPECIAL_MISSION_TYPE : uint8_t {
    NONE,
    BACCARAT_WIN,
    BLACKJACK_WIN,
    POKER_GAME_COUNT,
    BACCARAT_GAME_COUNT,
    BLACKJACK_GAME_COUNT,
    POKER_WIN,
    BACCARAT_HAND_1,
    BLACKJACK_HAND_1,
    POKER_HAND_1,
    COUNT
};

enum class SPECIAL_MISSION_STATUS : uint8_t { NONE, RUNNING, SUCCEED, RECEIVED, EXPIRED };

struct SPECIAL_MISSION_DATA {
    uint8_t Type_{};  // a SPECIAL_MISSION_TYPE, also the row of the missions' texts
    int64_t Seq_{};   // 0 marks an empty slot
    SPECIAL_MISSION_STATUS Status_{};
    uint8_t RewardType_{};  // a REWARD_TYPE
    int64_t RewardCount_{};
    int32_t GoalCount_{};
    int32_t NowCount_{};
};
ZELK_RECORD(SPECIAL_MISSION_DATA, 27, Type_, Seq_, Status_, RewardType_, RewardCount_, GoalCount_, NowCount_);

using CS_REQ_SPECIAL_MISSION_LIST = Request<Domain::Etc, ETC_MSG_C2S::REQ_SPECIAL_MISSION_LIST>;

struct CS_REQ_SPECIAL_MISSION_REWARD : Request<Domain::Etc, ETC_MSG_C2S::REQ_SPECIAL_MISSION_REWARD> {
    int64_t MissionSeq_{};
};
ZELK_RECORD(CS_REQ_SPECIAL_MISSION_REWARD, 20, MissionSeq_);

// Always 50 missions on the wire; Count_ says how many are in use.
struct SC_RST_SPECIAL_MISSION_LIST : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_SPECIAL_MISSION_LIST> {
    int32_t Count_{};
    std::array<SPECIAL_MISSION_DATA, DEFINE_VAL::SPECIAL_MISSION_COUNT> MissionList_{};
};
ZELK_RECORD(SC_RST_SPECIAL_MISSION_LIST, 1364, Count_, MissionList_);

struct SC_RST_SPECIAL_MISSION_STATUS : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_SPECIAL_MISSION_STATUS> {
    std::array<SPECIAL_MISSION_DATA, 1> Mission_{};
};
ZELK_RECORD(SC_RST_SPECIAL_MISSION_STATUS, 37, Mission_);

// Result_ 0 is paid; Sum_Value_ is the balance of the reward's kind after the payment.
struct SC_RST_SPECIAL_MISSION_REWARD : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_SPECIAL_MISSION_REWARD> {
    uint8_t Result_{};
    int64_t Seq_{};
    uint8_t RewardType_{};
    int64_t RewardCount_{};
    int64_t Sum_Value_{};
};
ZELK_RECORD(SC_RST_SPECIAL_MISSION_REWARD, 36, Result_, Seq_, RewardType_, RewardCount_, Sum_Value_);

struct SC_SPECIAL_MISSION_USING : Reply<Domain::Etc, ETC_MSG_S2C::SPECIAL_MISSION_USING> {
    uint8_t USING_{};
};
ZELK_RECORD(SC_SPECIAL_MISSION_USING, 11, USING_);

namespace SendFunctions {
void ETC_Send_SpecialMissionList();
void ETC_Send_SpecialMissionReward(int64_t MissionSeq);
}  // namespace SendFunctions

RouteTable specialMissionRoutes();

}  // namespace zelk
