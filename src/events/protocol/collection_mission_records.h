#pragma once

// The collection missions: collect the thirteen ranks of one suit at one table level before time runs out. The server
// runs them; the client keeps the last record of each and counts its time down.

#include <array>
#include <cstdint>

#include "net/route.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace ETC_MSG_C2S {
inline constexpr Number REQ_COLLECTION_MISSION_LIST{5};
inline constexpr Number REQ_COLLECTION_MISSION_START{8};
inline constexpr Number REQ_COLLECTION_MISSION_EXTEND{9};
inline constexpr Number REQ_COLLECTION_MISSION_REWARD{10};
inline constexpr Number REQ_COLLECTION_MISSION_CANCEL{12};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_COLLECTION_MISSION_LIST{6};
inline constexpr Number RESULT_COLLECTION_MISSION_START{11};
inline constexpr Number RESULT_COLLECTION_MISSION_EXTEND{12};
inline constexpr Number RESULT_COLLECTION_MISSION_REWARD{13};
// 14, COLLECTION_MISSION_CHANGED, is not handled.
inline constexpr Number RESULT_COLLECTION_MISSION_CANCEL{16};
inline constexpr Number RESULT_COLLECTION_MISSION_UPDATE{17};
inline constexpr Number RESULT_COLLECTION_MISSION_CLEAR{18};
}  // namespace ETC_MSG_S2C

namespace DEFINE_VAL {
inline constexpr int COLLECTION_MISSION_COUNT = 22;
inline constexpr int COLLECTION_MISSION_EXTEND_MAX = 3;
inline constexpr int COLLECTION_MISSION_RANK_COUNT = 13;
}  // namespace DEFINE_VAL

enum class COLLECTION_MISSION_STATUS : uint8_t { NONE, RUNNING, FAILED, SUCCEED };

enum class COLLECTION_MISSION_REQ_RESULT : uint8_t {
    SUCCEED,
    FAILED_CHIP,
    FAILED_GEM,
    FAILED_RUNNING,
    FAILED_NOT_START,
    FAILED_NOT_FINISHED,
    FAILED_NOT_TIME,
    FAILED_BETED,
    FAILED_BEFORE_NOT_FINISHED,
    FAILED_UNDER_MAINTENANCE,
    FAILED_IN_LOBBY,
    FAILED_DIFFERENT_GAME,
    FAILED_UNKNOWN,
};

// One mission as the server last sent it. Type 0 is an empty slot.
struct COLLECTION_MISSION_DATA {
    int64_t MissionSeq_{};
    uint8_t MissionType_{};
    uint8_t Shape_{};  // CARD_SHAPE
    uint8_t Level_{};  // the table level
    uint8_t ExtendCount_{};
    COLLECTION_MISSION_STATUS Status_{};
    REWARD_TYPE StartFee_Type_{};
    int64_t StartFee_Value_{};
    std::array<REWARD_TYPE, DEFINE_VAL::COLLECTION_MISSION_EXTEND_MAX> ExtendFee_Type_{};
    std::array<int64_t, DEFINE_VAL::COLLECTION_MISSION_EXTEND_MAX> ExtendFee_Value_{};
    REWARD_TYPE Reward_Type_{};
    int64_t Reward_Value_{};
    std::array<uint8_t, DEFINE_VAL::COLLECTION_MISSION_RANK_COUNT> ArrayStatus_{};  // A to K; 1 = collected
    int32_t LeftTime_{};                                                            // seconds, when sent
    uint8_t TodaySuccedCount_{};
    int32_t Extend_Limit_Sec_{};  // below 1: no extension any more
    uint8_t StartGameType_{};     // GAME_TYPE of the table where it started; 8 for none
    int32_t Extend_Sec_{};
};
ZELK_RECORD(COLLECTION_MISSION_DATA, 85, MissionSeq_, MissionType_, Shape_, Level_, ExtendCount_, Status_,
            StartFee_Type_, StartFee_Value_, ExtendFee_Type_, ExtendFee_Value_, Reward_Type_, Reward_Value_,
            ArrayStatus_, LeftTime_, TodaySuccedCount_, Extend_Limit_Sec_, StartGameType_, Extend_Sec_);

using CS_REQ_COLLECTION_MISSION_LIST = Request<Domain::Etc, ETC_MSG_C2S::REQ_COLLECTION_MISSION_LIST>;

struct CollectionMissionAsk : UserOnData {
    int32_t MissionType_{};
};
ZELK_RECORD(CollectionMissionAsk, 16, MissionType_);

using CS_REQ_COLLECTION_MISSION_START =
    As<CollectionMissionAsk, Domain::Etc, ETC_MSG_C2S::REQ_COLLECTION_MISSION_START>;
using CS_REQ_COLLECTION_MISSION_EXTEND =
    As<CollectionMissionAsk, Domain::Etc, ETC_MSG_C2S::REQ_COLLECTION_MISSION_EXTEND>;
using CS_REQ_COLLECTION_MISSION_REWARD =
    As<CollectionMissionAsk, Domain::Etc, ETC_MSG_C2S::REQ_COLLECTION_MISSION_REWARD>;
using CS_REQ_COLLECTION_MISSION_CANCEL =
    As<CollectionMissionAsk, Domain::Etc, ETC_MSG_C2S::REQ_COLLECTION_MISSION_CANCEL>;

struct SC_RST_COLLECTION_MISSION_LIST : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_COLLECTION_MISSION_LIST> {
    int32_t Count_{};
    std::array<COLLECTION_MISSION_DATA, DEFINE_VAL::COLLECTION_MISSION_COUNT> MissionList_{};
};
ZELK_RECORD(SC_RST_COLLECTION_MISSION_LIST, 1884, Count_, MissionList_);

// The answer to a start, an extension or a reward: the mission's new record and the balances after it.
struct CollectionMissionPaid : PacketBase2_S {
    COLLECTION_MISSION_REQ_RESULT Result_{};
    COLLECTION_MISSION_DATA Mission_{};
    int64_t CurChips_{};
    int64_t CurGem_{};
};
ZELK_RECORD(CollectionMissionPaid, 112, Result_, Mission_, CurChips_, CurGem_);

using SC_RST_COLLECTION_MISSION_START =
    As<CollectionMissionPaid, Domain::Etc, ETC_MSG_S2C::RESULT_COLLECTION_MISSION_START>;
using SC_RST_COLLECTION_MISSION_EXTEND =
    As<CollectionMissionPaid, Domain::Etc, ETC_MSG_S2C::RESULT_COLLECTION_MISSION_EXTEND>;
using SC_RST_COLLECTION_MISSION_REWARD =
    As<CollectionMissionPaid, Domain::Etc, ETC_MSG_S2C::RESULT_COLLECTION_MISSION_REWARD>;

struct SC_RST_COLLECTION_MISSION_CANCEL : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_COLLECTION_MISSION_CANCEL> {
    COLLECTION_MISSION_REQ_RESULT Result_{};
    COLLECTION_MISSION_DATA Mission_{};
};
ZELK_RECORD(SC_RST_COLLECTION_MISSION_CANCEL, 96, Result_, Mission_);

// The server's push of one mission's new state: a rank collected, the time run out, the suit complete.
struct SC_RST_COLLECTION_MISSION_UPDATE : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_COLLECTION_MISSION_UPDATE> {
    COLLECTION_MISSION_DATA Mission_{};
};
ZELK_RECORD(SC_RST_COLLECTION_MISSION_UPDATE, 95, Mission_);

// The daily reset. Nothing of it is read.
using SC_RST_COLLECTION_MISSION_CLEAR = Reply<Domain::Etc, ETC_MSG_S2C::RESULT_COLLECTION_MISSION_CLEAR>;

namespace SendFunctions {
void ETC_Send_CollectionMissionList();
// These four turn the wait circle on.
void ETC_Send_CollectionMissionStart(int32_t MissionType);
void ETC_Send_CollectionMissionExtend(int32_t MissionType);
void ETC_Send_CollectionMissionReward(int32_t MissionType);
void ETC_Send_CollectionMissionCancel(int32_t MissionType);
}  // namespace SendFunctions

RouteTable collectionMissionRoutes();

}  // namespace zelk
