#pragma once

// The territory war's records that the family state keeps: the map's areas, the war's schedule and unions, the turn's
// outcome, and the replies that change them. Area i of the map is element i of every array of 50.

#include "family/protocol/family_numbers.h"
#include "foundation/enums/declarations.h"
#include "net/wire/define_val.h"
#include "net/wire/packet.h"

namespace zelk {

namespace DEFINE_VAL {
inline constexpr int CITYWAR_MAX_AREA_COUNT = 50;
inline constexpr int CITYWAR_MAX_NEAR_AREA_COUNT = 10;
inline constexpr int CITYWAR_MAX_AREA_REWARD_COUNT = 5;
inline constexpr int CITYWAR_MAX_CHAT_LEN = 60;
inline constexpr int CITYWAR_CHAT_LIST_COUNT = 15;
inline constexpr int CITYWAR_UNION_MAX_COUNT = 5;
inline constexpr int CITYWAR_RECEIVED_UNION_MAX_COUNT = 10;
inline constexpr int CITYWAR_AREA_SOLDIER_MOVE_COUNT = 10;
}  // namespace DEFINE_VAL

enum class CITYWAR_STATUS : uint8_t { CWS_WAIT, CWS_RUNNING, CWS_PROCCESS };
enum class CITYWAR_AREA_STATUS : uint8_t { CWAS_NONE, CWAS_EMPTY, CWAS_OCCUPIED, CWAS_WAR, CWAS_LOCKED };
enum class CITYWAR_AREA_OWNER_CHANGE_HOW : uint8_t { CWGAH_NONE, CWGAH_MOVE, CWGAH_AFTER_WAR };
enum class CITYWAR_UNION_STATUS : uint8_t { CUS_NONE, CUS_REQ, CUS_REQ_UNUNION, CUS_UNION };
enum class CITYWAR_WAR_RESULT : uint8_t {
    CWWR_NONE,
    CWWR_SUCCEED_DEFEND,
    CWWR_SUCCEED_ATTACK,
    CWWR_FAILED_DEFEND,
    CWWR_FAILED_ATTACK,
    CWWR_SUCCEED_NOWAR,
    CWWR_SUCCEED_ATTACK_BUT_LOST,
    CWWR_SUCCEED_DEFEND_BUT_LOST,
    CWWR_BECOME_BATTLE_AREA
};

struct CITYWAR_AREA_REWARD_DATA {
    REWARD_TYPE RewardType_{};
    int64_t RewardValue_{};
};
ZELK_RECORD(CITYWAR_AREA_REWARD_DATA, 9, RewardType_, RewardValue_);

struct CITYWAR_AREA_DATA {
    uint8_t AreaGroup_{};
    uint8_t AreaIndex_{};
    CITYWAR_AREA_STATUS AreaStatus_{};
    uint16_t AreaNameIndex_{};
    uint8_t IsLuckyBox_{};
    CITYWAR_AREA_OWNER_CHANGE_HOW OwnerChangeHow_{};
    int32_t Owner_{};
    Text<DEFINE_VAL::MAX_LEN_FAMILY_NAME> FamilyName_{};
    // The neighbours; the list ends at the first 0.
    std::array<uint8_t, DEFINE_VAL::CITYWAR_MAX_NEAR_AREA_COUNT> NearAreaIndex_{};
    uint8_t LandMark_{};
    std::array<CITYWAR_AREA_REWARD_DATA, DEFINE_VAL::CITYWAR_MAX_AREA_REWARD_COUNT> Rewards_{};
    int32_t CurSoldier_{};
    int32_t ResMoveSoldier_{};
    int32_t UnionID_{};
};
ZELK_RECORD(CITYWAR_AREA_DATA, 115, AreaGroup_, AreaIndex_, AreaStatus_, AreaNameIndex_, IsLuckyBox_, OwnerChangeHow_,
            Owner_, FamilyName_, NearAreaIndex_, LandMark_, Rewards_, CurSoldier_, ResMoveSoldier_, UnionID_);

struct CITYWAR_SCHEDULE_DATA {
    int32_t WarSeq_{};
    uint32_t StartUnix_{};
    uint32_t EndUnix_{};
    uint32_t TurnSec_{};
};
ZELK_RECORD(CITYWAR_SCHEDULE_DATA, 16, WarSeq_, StartUnix_, EndUnix_, TurnSec_);

// A move reserved for the next turn; area 0 is the command post.
struct CITYWAR_MOVE_DATA {
    int32_t Seq_{};
    uint8_t FromAreaIndex_{};
    uint8_t ToAreaIndex_{};
    int32_t SoldierCount_{};
};
ZELK_RECORD(CITYWAR_MOVE_DATA, 10, Seq_, FromAreaIndex_, ToAreaIndex_, SoldierCount_);

// Element 0 of a pair is the current union, element 1 what is asked for the next turn.
struct CITYWAR_UNION_DATA {
    CITYWAR_UNION_STATUS Status_{};
    int32_t UnionID_{};
    Text<DEFINE_VAL::MAX_LEN_FAMILY_NAME> UnionName_{};
};
ZELK_RECORD(CITYWAR_UNION_DATA, 41, Status_, UnionID_, UnionName_);

struct CITYWAR_REQ_UNION_DATA {
    uint8_t ReqType_{};
    int32_t FromFamilyID_{};
    int32_t ToFamilyID_{};
};
ZELK_RECORD(CITYWAR_REQ_UNION_DATA, 9, ReqType_, FromFamilyID_, ToFamilyID_);

struct CITYWAR_UNION_DATA_INLIST {
    int32_t FamilyID_{};
    Text<DEFINE_VAL::MAX_LEN_FAMILY_NAME> FamilyName_{};
    int32_t MoveResSoldierCount_{};
    int32_t MoveResSoldierSeq_{};
};
ZELK_RECORD(CITYWAR_UNION_DATA_INLIST, 48, FamilyID_, FamilyName_, MoveResSoldierCount_, MoveResSoldierSeq_);

struct CITYWAR_RECEIVED_UNION_REQ_DATA {
    int32_t FamilyID_{};
    Text<DEFINE_VAL::MAX_LEN_FAMILY_NAME> FamilyName_{};
};
ZELK_RECORD(CITYWAR_RECEIVED_UNION_REQ_DATA, 40, FamilyID_, FamilyName_);

struct CITYWAR_CHAT_DATA_RECEIVE {
    int32_t Seq_{};
    uint8_t Group_{};
    int32_t UserIndex_{};
    int32_t FamilyID_{};
    Text<DEFINE_VAL::MAX_NAME_STRING> UserName_{};
    Text<DEFINE_VAL::MAX_LEN_FAMILY_NAME> FamilyName_{};
    Text<DEFINE_VAL::CITYWAR_MAX_CHAT_LEN> ChatData_{};
};
ZELK_RECORD(CITYWAR_CHAT_DATA_RECEIVE, 237, Seq_, Group_, UserIndex_, FamilyID_, UserName_, FamilyName_, ChatData_);

// An outcome of a turn for an area of the own family, as the client reckons it.
struct CITYWAR_WAR_RESULT_DATA {
    int32_t Seq_{};
    uint8_t AreaIndex_{};
    CITYWAR_WAR_RESULT WarResult_{};
};
ZELK_RECORD(CITYWAR_WAR_RESULT_DATA, 6, Seq_, AreaIndex_, WarResult_);

// Whether the war is on.
struct SC_CW_RST_INFO : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CITYWAR_INFO> {
    uint8_t OnOff_{};
    int32_t LoadingStatus_{};
};
ZELK_RECORD(SC_CW_RST_INFO, 15, OnOff_, LoadingStatus_);

// The whole war as the own family sees it.
struct SC_CW_CURRENT_INFO : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CITYWAR_CURRENT_INFO> {
    int32_t MyFamilyID_{};
    int32_t UnionID_{};
    int32_t WarSeq_{};
    CITYWAR_STATUS Status_{};
    int32_t SoldierCost_{};
    int32_t FirstSoldier_{};
    int32_t SoldierMoveMin_{};
    std::array<CITYWAR_SCHEDULE_DATA, 1> Schedule_{};
    uint32_t NextTurnUnix_{};
    uint16_t CurTurn_{};
    int32_t MyCityGold_{};
    int32_t MySoldier_{};
    std::array<CITYWAR_AREA_DATA, DEFINE_VAL::CITYWAR_MAX_AREA_COUNT> AreaData_{};
    std::array<CITYWAR_MOVE_DATA, 1> ReservedMove_{};
    int32_t ActionLimitSec_{};
    std::array<CITYWAR_UNION_DATA, 2> UnionInfo_{};
    int32_t Solider_Reserve_Move_{};
};
ZELK_RECORD(SC_CW_CURRENT_INFO, 5915, MyFamilyID_, UnionID_, WarSeq_, Status_, SoldierCost_, FirstSoldier_,
            SoldierMoveMin_, Schedule_, NextTurnUnix_, CurTurn_, MyCityGold_, MySoldier_, AreaData_, ReservedMove_,
            ActionLimitSec_, UnionInfo_, Solider_Reserve_Move_);

struct SC_CW_STATUS_CHANGE : Reply<Domain::Family, FAMILY_MSG_S2C::CITYWAR_STATUS_CHANGE> {
    CITYWAR_STATUS Status_{};
    // Named so by the protocol; the client does not read it.
    std::array<int32_t, DEFINE_VAL::CITYWAR_MAX_AREA_REWARD_COUNT> CITYWAR_AREA_REWARD_DATA{};
    std::array<CITYWAR_SCHEDULE_DATA, 1> Schedule_{};
};
ZELK_RECORD(SC_CW_STATUS_CHANGE, 47, Status_, CITYWAR_AREA_REWARD_DATA, Schedule_);

// A turn has been resolved.
struct SC_CW_RST_TURN_INFO : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CITYWAR_TURN_INFO> {
    std::array<CITYWAR_AREA_DATA, DEFINE_VAL::CITYWAR_MAX_AREA_COUNT> AreaData_{};
    int32_t SoldierCount_{};
    int32_t Budget_{};
    uint32_t NextTurnUnix_{};
    uint16_t NextTurn_{};
    int32_t TurnSec_{};
    std::array<::zelk::CITYWAR_AREA_REWARD_DATA, DEFINE_VAL::CITYWAR_MAX_AREA_REWARD_COUNT> Rewards_{};
    std::array<CITYWAR_UNION_DATA, 2> UnionInfo_{};
};
ZELK_RECORD(SC_CW_RST_TURN_INFO, 5905, AreaData_, SoldierCount_, Budget_, NextTurnUnix_, NextTurn_, TurnSec_, Rewards_,
            UnionInfo_);

struct SC_CW_CHAT_SEND : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CITYWAR_CHAT> {
    uint8_t Result_{};
    std::array<CITYWAR_CHAT_DATA_RECEIVE, 1> ChatData_{};
};
ZELK_RECORD(SC_CW_CHAT_SEND, 248, Result_, ChatData_);

// A page ends at its first line numbered 0.
struct SC_CW_RST_CHAT_LOG : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CITYWAR_CHAT_LOG> {
    std::array<CITYWAR_CHAT_DATA_RECEIVE, DEFINE_VAL::CITYWAR_CHAT_LIST_COUNT> ChatList_{};
};
ZELK_RECORD(SC_CW_RST_CHAT_LOG, 3565, ChatList_);

struct SC_CW_RST_UNION : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CITYWAR_UNION> {
    uint8_t Result_{};
    std::array<CITYWAR_REQ_UNION_DATA, 1> ReqUnionData_{};
};
ZELK_RECORD(SC_CW_RST_UNION, 20, Result_, ReqUnionData_);

struct SC_CW_RST_UNION_LIST : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CITYWAR_UNION_LIST> {
    uint8_t UnionCount_{};
    std::array<CITYWAR_UNION_DATA_INLIST, DEFINE_VAL::CITYWAR_UNION_MAX_COUNT> UnionData_{};
    std::array<CITYWAR_RECEIVED_UNION_REQ_DATA, DEFINE_VAL::CITYWAR_RECEIVED_UNION_MAX_COUNT> UnionReqData_{};
};
ZELK_RECORD(SC_CW_RST_UNION_LIST, 651, UnionCount_, UnionData_, UnionReqData_);

struct SC_CW_RST_AREA_INFO_SOLDIER : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CITYWAR_AREA_INFO_SOLDIER> {
    int32_t SoldierCount_{};
    uint8_t AreaIndex_{};
    std::array<CITYWAR_MOVE_DATA, DEFINE_VAL::CITYWAR_AREA_SOLDIER_MOVE_COUNT> SoldierInputData_{};
    std::array<CITYWAR_MOVE_DATA, DEFINE_VAL::CITYWAR_AREA_SOLDIER_MOVE_COUNT> SoldierMoveData_{};
};
ZELK_RECORD(SC_CW_RST_AREA_INFO_SOLDIER, 215, SoldierCount_, AreaIndex_, SoldierInputData_, SoldierMoveData_);

}  // namespace zelk
