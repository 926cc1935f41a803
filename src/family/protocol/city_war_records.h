/*
 * Lays out the war's wire data: small packed records are nested in replies, and each ZELK_RECORD
 * line gives a record's byte size and its fields in order. For the replies that size exceeds the
 * listed fields by 10 bytes, the share of the Reply base. SC_CW_CURRENT_INFO delivers the war as a
 * whole; FamilyManager later merges turn and status replies into its kept copy, which is why they
 * share the area, schedule and union records. Fields start at zero, and several lists treat a zero
 * as their end.
 */
#pragma once

// The territory war's records that the family state keeps: the map's areas, the war's schedule and unions, the turn's
// outcome, and the replies that change them. Area i of the map is element i of every array of 50.

#include "family/protocol/family_numbers.h"
#include "foundation/enums/declarations.h"
#include "net/wire/define_val.h"
#include "net/wire/packet.h"

namespace zelk {

namespace DEFINE_VAL {
// These counts fix the lengths of arrays and texts inside the records, so raising one changes byte
// sizes: a 51st area would add 115 bytes to both SC_CW_CURRENT_INFO and SC_CW_RST_TURN_INFO.
inline constexpr int CITYWAR_MAX_AREA_COUNT = 50;
inline constexpr int CITYWAR_MAX_NEAR_AREA_COUNT = 10;
inline constexpr int CITYWAR_MAX_AREA_REWARD_COUNT = 5;
inline constexpr int CITYWAR_MAX_CHAT_LEN = 60;
inline constexpr int CITYWAR_CHAT_LIST_COUNT = 15;
inline constexpr int CITYWAR_UNION_MAX_COUNT = 5;
inline constexpr int CITYWAR_RECEIVED_UNION_MAX_COUNT = 10;
inline constexpr int CITYWAR_AREA_SOLDIER_MOVE_COUNT = 10;
inline constexpr int CITYWAR_HISTORY_SEND_COUNT = 30;
inline constexpr int CITYWAR_REWARD_HISTORY_COUNT = 20;
}  // namespace DEFINE_VAL

// The enums here take their values from position and are one byte wide, so a name inserted in the
// middle renumbers those after it on the wire. A change to CWS_RUNNING is what empties the map in
// Receive_CW_StatusChage.
enum class CITYWAR_STATUS : uint8_t { CWS_WAIT, CWS_RUNNING, CWS_PROCCESS };
enum class CITYWAR_AREA_STATUS : uint8_t { CWAS_NONE, CWAS_EMPTY, CWAS_OCCUPIED, CWAS_WAR, CWAS_LOCKED };
// Tells how an area came by its owner; Receive_CW_TurnInfo branches on it, since a move into an
// area and a battle for it give different outcomes.
enum class CITYWAR_AREA_OWNER_CHANGE_HOW : uint8_t { CWGAH_NONE, CWGAH_MOVE, CWGAH_AFTER_WAR };
enum class CITYWAR_UNION_STATUS : uint8_t { CUS_NONE, CUS_REQ, CUS_REQ_UNUNION, CUS_UNION };
enum class CITYWAR_ACTION_TYPE : uint8_t {
    CWAT_NONE,
    CWAT_REQ_UNION,
    CWAT_REQ_UNUNION,
    CWAT_SOLDIER_MOVE,
    CWAT_CANCEL_UNION,
    CWAT_CANCEL_UNUNION,
    CWAT_SOLDIER_MOVE_TO_UNION,
    CWAT_CANCEL_SOLDIER_MOVE_TO_UNION
};
// CWAR_SUCCEED is 0, so a reply's default Result_ already reads as success; it means something
// only once the reply has been filled in.
enum class CITYWAR_ACTION_RESULT : uint8_t {
    CWAR_SUCCEED,
    CWAR_FAILED_MONEY,
    CWAR_FAILED_AUTH,
    CWAR_FAILED_NOT_RUNNING,
    CWAR_FAILED_ALREADY,
    CWAR_FAILED_UNKNOWN,
    CWAR_FAILED_INWAR,
    CWAR_FAILED_LACK_SOLDIER,
    CWAR_FAILED_NOT_NEAR,
    CWAR_FAILED_TIME,
    CWAR_FAILED_CHAT_NOFAMILY,
    CWAR_FAILED_UNION_ALREADY,
    CWAR_FAILED_UNION_NO,
    CWAR_FAILED_NOFAMILY,
    CWAR_FAILED_ALREADY_MOVE_RES
};
enum class CITYWAR_CHAT_GROUP : uint8_t {
    CWCC_ALL,
    CWCC_TO_FAMILY,
    CWCC_TO_UNION,
    CWCC_TO_PERSON,
    CWCC_TO_FAMILYZELK,
    CWCC_WARINFO,
    CWCC_SUPPORT_INFO
};
enum class CITYWAR_HISTORY_TYPE : uint8_t {
    CWHT_NONE,
    CWHT_AREA_REWARD,
    CWHT_AREA_WAR_START,
    CWHT_AREA_WAR_RESULT,
    CWHT_AREA_OWNER_CHANGE,
    CWHT_MOVE_FROM_SOLDIER,
    CWHT_RETURN_SOLDIER_MIN,
    CWHT_MOVE_TO_SOLDIER,
    CWHT_RETURN_TO_UNION_NO_WAR,
    CWHT_RETURN_FROM_UNION_NO_WAR,
    CWHT_RETURN_FROM_UNION_AFTER_WAR,
    CWHT_RANDOM_LUCKY,
    CWHT_RANDOM_LUCKY_AFTER_TURN
};
enum class CITYWAR_LOADING_STATUS : uint8_t {
    CWLS_NONE,
    CWLS_DONE,
    CWLS_STATUS,
    CWLS_FAMILY,
    CWLS_AREAINFO,
    CWLS_SCHEDULE,
    CWLS_ACTION,
    CWLS_HISTORY,
    CWLS_CHAT,
    CWLS_UNION
};
enum class CITYWAR_LUCKY_TYPE : uint8_t { CLT_NONE, CLT_SOLDIER_AREA, CLT_LUCKY_BOX, CLT_LUCKY_COUNT };
enum class CITYWAR_PANEL_OPEN_CLOSE : uint8_t { WPOC_CLOSE, WPOC_OPEN };
// The values are indexes into RewardData_: CRHT_TOTAL_CHIP is element 0 and CRHT_LAST_CITYGOLD
// element 5 of its 20.
enum class CITYWAR_REWARD_HISTORY_TYPE : uint8_t {
    CRHT_TOTAL_CHIP,
    CRHT_TOTAL_SOLDIER,
    CRHT_TOTAL_CITYGOLD,
    CRHT_LAST_CHIP,
    CRHT_LAST_SOLDIER,
    CRHT_LAST_CITYGOLD
};
// CWSQ_COUNT is 3, the number of names before it; CLT_LUCKY_COUNT above is 3 as well, but that
// counts CLT_NONE.
enum class CITYWAR_SEQ_TYPE : uint8_t { CWSQ_ACTION, CWSQ_UNION, CWSQ_HISTORY, CWSQ_COUNT };
// The turn record does not carry these values; the client picks one from an area's owner and
// status before and after the turn.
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
// 9 bytes: 1 for the type and 8 for the value, with no padding between them.
ZELK_RECORD(CITYWAR_AREA_REWARD_DATA, 9, RewardType_, RewardValue_);

struct CITYWAR_AREA_DATA {
    uint8_t AreaGroup_{};
    uint8_t AreaIndex_{};
    CITYWAR_AREA_STATUS AreaStatus_{};
    uint16_t AreaNameIndex_{};
    uint8_t IsLuckyBox_{};
    CITYWAR_AREA_OWNER_CHANGE_HOW OwnerChangeHow_{};
    // 0 when nobody holds the area, which is why the family lookups turn an ID of 0 away.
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
// 115 bytes: 6 single-byte fields, 2 for AreaNameIndex_, 16 for the four int32 fields, 10 for the
// neighbours, 45 for five rewards of 9, and 36 for the name.
ZELK_RECORD(CITYWAR_AREA_DATA, 115, AreaGroup_, AreaIndex_, AreaStatus_, AreaNameIndex_, IsLuckyBox_, OwnerChangeHow_,
            Owner_, FamilyName_, NearAreaIndex_, LandMark_, Rewards_, CurSoldier_, ResMoveSoldier_, UnionID_);

// Start and end are Unix seconds, which FamilyManager turns into Korean time. The replies carry
// the schedule in an array of one, so element 0 is the one to read.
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
    // A cleared move has 0 here, which is also the command post, so SoldierCount_ has to be read
    // to tell whether a move is reserved.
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
    // Holds a CITYWAR_ACTION_TYPE as a plain byte, for example 1 for CWAT_REQ_UNION;
    // FM_Send_CW_Req_Union makes the cast.
    uint8_t ReqType_{};
    int32_t FromFamilyID_{};
    int32_t ToFamilyID_{};
};
ZELK_RECORD(CITYWAR_REQ_UNION_DATA, 9, ReqType_, FromFamilyID_, ToFamilyID_);

// One slot of the union list; an unfilled slot keeps a FamilyID_ of 0, which IsMyUnion refuses to
// look up.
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

// A received line names its sender by user and family. Group_ is a plain byte here, whereas the
// line to be sent types it as CITYWAR_CHAT_GROUP.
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

struct CITYWAR_MOVE_TO_UNION_DATA {
    int32_t Seq_{};
    int32_t FromFamilyID_{};
    int32_t ToFamilyID_{};
    int32_t SoldierCount_{};
};
ZELK_RECORD(CITYWAR_MOVE_TO_UNION_DATA, 16, Seq_, FromFamilyID_, ToFamilyID_, SoldierCount_);

// A line as the client sends it; the addressee fields serve a whisper.
struct CITYWAR_CHAT_DATA_SEND {
    CITYWAR_CHAT_GROUP Group_{};
    int32_t ReceiveUserIndex_{};
    int32_t ReceiveFamilyID_{};
    Text<DEFINE_VAL::MAX_NAME_STRING> UserName_{};
    Text<DEFINE_VAL::CITYWAR_MAX_CHAT_LEN> ChatData_{};
};
// 40 bytes less than a received line, which also has the 4-byte Seq_ and a 36-byte family name.
ZELK_RECORD(CITYWAR_CHAT_DATA_SEND, 197, Group_, ReceiveUserIndex_, ReceiveFamilyID_, UserName_, ChatData_);

// An entry of an area's history; a type of 0 ends the list.
struct CITYWAR_HISTORY_DATA {
    int32_t Seq_{};
    CITYWAR_HISTORY_TYPE Type_{};
    REWARD_TYPE RewardType_{};
    int32_t Soldier1_{};
    int32_t Soldier2_{};
    int64_t RewardValue_{};
    uint8_t WinFamily_{};
    Text<DEFINE_VAL::MAX_LEN_FAMILY_NAME> FamliyName1_{};
    Text<DEFINE_VAL::MAX_LEN_FAMILY_NAME> FamliyName2_{};
};
ZELK_RECORD(CITYWAR_HISTORY_DATA, 95, Seq_, Type_, RewardType_, Soldier1_, Soldier2_, RewardValue_, WinFamily_,
            FamliyName1_, FamliyName2_);

// The protocol's records that no message of the client carries.
struct CITYWAR_ACTION_DATA_SERVER {
    int32_t Seq_{};
    int32_t FamilyID_{};
    CITYWAR_ACTION_TYPE ActionType_{};
    uint8_t FromAreaIndex_{};
    uint8_t ToAreaIndex_{};
    int32_t SoldierCount_{};
    int64_t ResTimeStamp_{};
};
ZELK_RECORD(CITYWAR_ACTION_DATA_SERVER, 23, Seq_, FamilyID_, ActionType_, FromAreaIndex_, ToAreaIndex_, SoldierCount_,
            ResTimeStamp_);

struct CITYWAR_WAR_MOVED_SOLDIER_DATA {
    int64_t Seq_{};
    int32_t FamilyID_{};
    int32_t WarSeq_{};
    int32_t Turn_{};
    uint8_t AreaGroup_{};
    uint8_t AreaIndex_{};
    int32_t SoldierCount_{};
    uint32_t MoveUnixTime_{};
};
ZELK_RECORD(CITYWAR_WAR_MOVED_SOLDIER_DATA, 30, Seq_, FamilyID_, WarSeq_, Turn_, AreaGroup_, AreaIndex_, SoldierCount_,
            MoveUnixTime_);

struct CITYWAR_LUCKYBOX_RATE {
    uint8_t Rank_{};
    REWARD_TYPE RewardType_{};
    int64_t RewardValue_{};
    int32_t RewardRate_{};
};
ZELK_RECORD(CITYWAR_LUCKYBOX_RATE, 14, Rank_, RewardType_, RewardValue_, RewardRate_);

// An outcome of a turn for an area of the own family, as the client reckons it.
struct CITYWAR_WAR_RESULT_DATA {
    // Receive_CW_TurnInfo puts the record's NextTurn_ here, so all outcomes of one turn have the
    // same number.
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
    // Replaced by SoldierCount_ of the turn record whenever a turn is resolved.
    int32_t MySoldier_{};
    std::array<CITYWAR_AREA_DATA, DEFINE_VAL::CITYWAR_MAX_AREA_COUNT> AreaData_{};
    std::array<CITYWAR_MOVE_DATA, 1> ReservedMove_{};
    int32_t ActionLimitSec_{};
    std::array<CITYWAR_UNION_DATA, 2> UnionInfo_{};
    int32_t Solider_Reserve_Move_{};
};
// 50 areas of 115 bytes make 5750 of the 5915; the Reply base takes 10 and the other fields 155.
ZELK_RECORD(SC_CW_CURRENT_INFO, 5915, MyFamilyID_, UnionID_, WarSeq_, Status_, SoldierCost_, FirstSoldier_,
            SoldierMoveMin_, Schedule_, NextTurnUnix_, CurTurn_, MyCityGold_, MySoldier_, AreaData_, ReservedMove_,
            ActionLimitSec_, UnionInfo_, Solider_Reserve_Move_);

// The array's name hides the type CITYWAR_AREA_REWARD_DATA inside this struct. It holds five int32
// values, 20 bytes, not five 9-byte rewards, so the total is 10 + 1 + 20 + 16 = 47.
struct SC_CW_STATUS_CHANGE : Reply<Domain::Family, FAMILY_MSG_S2C::CITYWAR_STATUS_CHANGE> {
    CITYWAR_STATUS Status_{};
    // Named so by the protocol; the client does not read it.
    std::array<int32_t, DEFINE_VAL::CITYWAR_MAX_AREA_REWARD_COUNT> CITYWAR_AREA_REWARD_DATA{};
    std::array<CITYWAR_SCHEDULE_DATA, 1> Schedule_{};
};
ZELK_RECORD(SC_CW_STATUS_CHANGE, 47, Status_, CITYWAR_AREA_REWARD_DATA, Schedule_);

// A turn has been resolved.
struct SC_CW_RST_TURN_INFO : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CITYWAR_TURN_INFO> {
    // Complete area records, though FamilyManager copies just the ownership fields and soldier
    // counts out of them.
    std::array<CITYWAR_AREA_DATA, DEFINE_VAL::CITYWAR_MAX_AREA_COUNT> AreaData_{};
    int32_t SoldierCount_{};
    // Goes to the player's family record, not to the kept war record.
    int32_t Budget_{};
    uint32_t NextTurnUnix_{};
    uint16_t NextTurn_{};
    int32_t TurnSec_{};
    // The chips among these are added to the player's balance by creditTurnChips; entries of
    // another type or without a positive value are passed over there.
    std::array<::zelk::CITYWAR_AREA_REWARD_DATA, DEFINE_VAL::CITYWAR_MAX_AREA_REWARD_COUNT> Rewards_{};
    std::array<CITYWAR_UNION_DATA, 2> UnionInfo_{};
};
ZELK_RECORD(SC_CW_RST_TURN_INFO, 5905, AreaData_, SoldierCount_, Budget_, NextTurnUnix_, NextTurn_, TurnSec_, Rewards_,
            UnionInfo_);

// A reply in spite of its name: it brings one chat line to the client, which Receive_CW_Chat hands
// on through its hook without keeping it.
struct SC_CW_CHAT_SEND : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CITYWAR_CHAT> {
    uint8_t Result_{};
    std::array<CITYWAR_CHAT_DATA_RECEIVE, 1> ChatData_{};
};
ZELK_RECORD(SC_CW_CHAT_SEND, 248, Result_, ChatData_);

// A page ends at its first line numbered 0.
struct SC_CW_RST_CHAT_LOG : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CITYWAR_CHAT_LOG> {
    std::array<CITYWAR_CHAT_DATA_RECEIVE, DEFINE_VAL::CITYWAR_CHAT_LIST_COUNT> ChatList_{};
};
// 3565 = 10 + 15 lines of 237 bytes.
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
// 651 = 10 + 1 + 5 union members of 48 bytes + 10 received requests of 40.
ZELK_RECORD(SC_CW_RST_UNION_LIST, 651, UnionCount_, UnionData_, UnionReqData_);

// FamilyManager keeps one such reply, for one area at a time; a resolved turn sets its area and
// count back to 0 but leaves the two move lists.
struct SC_CW_RST_AREA_INFO_SOLDIER : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CITYWAR_AREA_INFO_SOLDIER> {
    int32_t SoldierCount_{};
    uint8_t AreaIndex_{};
    std::array<CITYWAR_MOVE_DATA, DEFINE_VAL::CITYWAR_AREA_SOLDIER_MOVE_COUNT> SoldierInputData_{};
    std::array<CITYWAR_MOVE_DATA, DEFINE_VAL::CITYWAR_AREA_SOLDIER_MOVE_COUNT> SoldierMoveData_{};
};
// Two lists of ten 10-byte moves make 200 of the 215; the base, the count and the area make the
// other 15.
ZELK_RECORD(SC_CW_RST_AREA_INFO_SOLDIER, 215, SoldierCount_, AreaIndex_, SoldierInputData_, SoldierMoveData_);

// The replies that only the war's screens read.
struct SC_CW_RST_BUY_SOLDIER : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CITYWAR_BUY_SOLDIER> {
    CITYWAR_ACTION_RESULT Result_{};
    int32_t SoldierAdd_{};
    int32_t SoldierResult_{};
    int64_t UseMoney_{};
    int64_t ResultMoney_{};
};
ZELK_RECORD(SC_CW_RST_BUY_SOLDIER, 35, Result_, SoldierAdd_, SoldierResult_, UseMoney_, ResultMoney_);

// A move as reserved, or as cancelled, with the new reserved change of both its areas.
struct SC_CW_RST_MOVE : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CITYWAR_MOVE> {
    CITYWAR_ACTION_RESULT Result_{};
    std::array<CITYWAR_MOVE_DATA, 1> MoveData_{};
    int32_t ResSoldierCount_From_{};
    int32_t ResSoldierCount_To_{};
};
ZELK_RECORD(SC_CW_RST_MOVE, 29, Result_, MoveData_, ResSoldierCount_From_, ResSoldierCount_To_);

// Has the same fields and size as SC_CW_RST_MOVE; the message ID sets the two apart.
struct SC_CW_RST_CITYWAR_MOVE_CANCEL : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CITYWAR_MOVE_CANCEL> {
    CITYWAR_ACTION_RESULT Result_{};
    std::array<CITYWAR_MOVE_DATA, 1> MoveData_{};
    int32_t ResSoldierCount_From_{};
    int32_t ResSoldierCount_To_{};
};
ZELK_RECORD(SC_CW_RST_CITYWAR_MOVE_CANCEL, 29, Result_, MoveData_, ResSoldierCount_From_, ResSoldierCount_To_);

struct SC_CW_RST_HISTORY : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CITYWAR_HISTORY> {
    uint8_t AreaIndex_{};
    int32_t WarSeq_{};
    uint16_t Turn_{};
    std::array<CITYWAR_HISTORY_DATA, DEFINE_VAL::CITYWAR_HISTORY_SEND_COUNT> History_{};
};
// 2867 = 10 + 7 for the area, war and turn + 30 entries of 95 bytes.
ZELK_RECORD(SC_CW_RST_HISTORY, 2867, AreaIndex_, WarSeq_, Turn_, History_);

// The family is one byte wide here.
struct SC_CW_RANDOM_LUCKY : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CITYWAR_RANDOM_LUCKY> {
    uint8_t AreaIndex_{};
    uint8_t FamilyID_{};
    int32_t WarSeq_{};
    CITYWAR_LUCKY_TYPE LuckyType_{};
    int32_t BeforeValue_{};
    int32_t AfterValue_{};
};
ZELK_RECORD(SC_CW_RANDOM_LUCKY, 25, AreaIndex_, FamilyID_, WarSeq_, LuckyType_, BeforeValue_, AfterValue_);

// Has a reserved count for the sending side and none for the receiving one, whereas SC_CW_RST_MOVE
// gives both.
struct SC_CW_RST_MOVE_TO_UNION : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CITYWAR_MOVE_TO_UNION> {
    CITYWAR_ACTION_RESULT Result_{};
    std::array<CITYWAR_MOVE_TO_UNION_DATA, 1> MoveData_{};
    int32_t ResSoldierCount_From_{};
};
ZELK_RECORD(SC_CW_RST_MOVE_TO_UNION, 31, Result_, MoveData_, ResSoldierCount_From_);

// 0 asks for a union, 1 withdraws the asking.
struct SC_CW_RST_RECEIVED_UNION_REQ : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CITYWAR_RECEIVED_UNION_REQ> {
    uint8_t IsCancel_{};
    std::array<CITYWAR_RECEIVED_UNION_REQ_DATA, 1> UnionReqData_{};
};
ZELK_RECORD(SC_CW_RST_RECEIVED_UNION_REQ, 51, IsCancel_, UnionReqData_);

// By CITYWAR_REWARD_HISTORY_TYPE.
struct SC_CW_RST_REWARD_HISTORY : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CITYWAR_REWARD_HISTORY> {
    std::array<int64_t, DEFINE_VAL::CITYWAR_REWARD_HISTORY_COUNT> RewardData_{};
};
// 170 = 10 + 20 values of 8 bytes; CITYWAR_REWARD_HISTORY_TYPE names the first six.
ZELK_RECORD(SC_CW_RST_REWARD_HISTORY, 170, RewardData_);

}  // namespace zelk
