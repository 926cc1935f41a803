/*
 * Defines the fixed-size records the client sends for family membership, ranking, salary, chat,
 * territory and city war, and declares the functions that send them. Each struct takes its domain
 * and message number from its Request base and adds its fields; ZELK_RECORD then states the byte
 * size and the field order. The sizes count a 12-byte header and no padding, so a record with one
 * int32_t comes to 16. A request without fields is just an alias of Request. Adding, widening or
 * reordering a field means changing the struct and its ZELK_RECORD line together, since both
 * describe the same bytes.
 */
#pragma once

// What the client asks of the family side. The callers cut their text one short of each field.

#include <span>
#include <string>
#include <string_view>

#include "family/protocol/family_numbers.h"
#include "family/protocol/family_records.h"
#include "profile/protocol/photo_records.h"

namespace zelk {

// Settings, search and ranking.
struct CS_FM_IS_USE : Request<Domain::Family, FAMILY_MSG_C2S::REQ_FAMILY_USE> {
    // FM_Send_Family_Use takes no argument, so its callers have no say in this byte.
    uint8_t Type_{};
};
ZELK_RECORD(CS_FM_IS_USE, 13, Type_);

struct CS_FM_REQ_SEARCH : Request<Domain::Family, FAMILY_MSG_C2S::REQ_SEARCH> {
    // The name fills 36 bytes of the record whatever its length, which with the 12 of the header
    // gives 48.
    Text<DEFINE_VAL::MAX_LEN_FAMILY_NAME> FamilyName_{};
};
ZELK_RECORD(CS_FM_REQ_SEARCH, 48, FamilyName_);

struct CS_FM_REQ_INFO : Request<Domain::Family, FAMILY_MSG_C2S::REQ_INFO> {
    int32_t FamilyID_{};
};
ZELK_RECORD(CS_FM_REQ_INFO, 16, FamilyID_);

// A page of the ranking from `Rank_`.
struct CS_FM_REQ_RANK : Request<Domain::Family, FAMILY_MSG_C2S::REQ_RANK> {
    int32_t Rank_{};
    // The length of the page: Rank_ 11 with Count_ 10 asks for ranks 11 to 20.
    int32_t Count_{};
};
ZELK_RECORD(CS_FM_REQ_RANK, 20, Rank_, Count_);

// Founding and membership.
struct CS_FM_REQ_CREATE : Request<Domain::Family, FAMILY_MSG_C2S::REQ_CREATE> {
    // First in the record but last in FM_Send_Family_Create, where it defaults to 0.
    uint8_t Type_{};
    REWARD_TYPE RewardType_{};
    Text<DEFINE_VAL::MAX_LEN_FAMILY_NAME> FamliyName_{};
    Text<DEFINE_VAL::MAX_FAMILY_HELLO_COMMENT_LENGTH> Hello_Message_{};
};
// 12 + 1 + 1 + 36 + 142 = 192, so REWARD_TYPE has to stay one byte wide; a wider enum would shift
// both texts.
ZELK_RECORD(CS_FM_REQ_CREATE, 192, Type_, RewardType_, FamliyName_, Hello_Message_);

struct CS_FM_REQ_JOIN : Request<Domain::Family, FAMILY_MSG_C2S::REQ_JOIN> {
    int32_t FamilyID_{};
};
ZELK_RECORD(CS_FM_REQ_JOIN, 16, FamilyID_);

struct CS_FM_REQ_OUT : Request<Domain::Family, FAMILY_MSG_C2S::REQ_OUT> {
    // Callers of FM_Send_Family_Out cannot set this. It brings the record to 20 bytes, where a
    // bare header would be 12, so it has to stay although it tells nothing.
    int64_t Reserved_{};
};
ZELK_RECORD(CS_FM_REQ_OUT, 20, Reserved_);

// The officers' operations.
struct CS_FM_ZELK_OUT : Request<Domain::Family, FAMILY_MSG_C2S::REQ_ZELK_OUT> {
    // Names the member by index instead of by user id, and in one byte, so an index above 255
    // cannot be carried.
    uint8_t MemberIndex_{};
};
ZELK_RECORD(CS_FM_ZELK_OUT, 13, MemberIndex_);

struct CS_FM_ZELK_JOIN_ALLOW_DENY : Request<Domain::Family, FAMILY_MSG_C2S::REQ_ZELK_JOIN_ALLOW_DENY> {
    // An index among the applicants, not to be mixed up with the MemberIndex_ of the other
    // requests.
    uint8_t ApplicantIndex_{};
    uint8_t IsAllow_{};
};
ZELK_RECORD(CS_FM_ZELK_JOIN_ALLOW_DENY, 14, ApplicantIndex_, IsAllow_);

struct CS_FM_ZELK_PROMOTE_DEMOTE : Request<Domain::Family, FAMILY_MSG_C2S::REQ_ZELK_MEMBER_PROMOTE_DEMODE> {
    uint8_t MemberIndex_{};
    // The position the member is to hold, not a step up or down, so one request serves promotion
    // and demotion alike.
    FAMILY_MEMBER_STATUS MemberPosition_{};
};
ZELK_RECORD(CS_FM_ZELK_PROMOTE_DEMOTE, 14, MemberIndex_, MemberPosition_);

struct CS_FM_ZELK_CHANGE_HELLO_MESSAGE : Request<Domain::Family, FAMILY_MSG_C2S::REQ_ZELK_CHANGE_HELLO_MESSAGE> {
    Text<DEFINE_VAL::MAX_FAMILY_HELLO_COMMENT_LENGTH> Hello_Message_{};
};
ZELK_RECORD(CS_FM_ZELK_CHANGE_HELLO_MESSAGE, 154, Hello_Message_);

// Has the same layout as CS_FM_ZELK_OUT. Only the message number in the Request base tells the two
// apart, so a mix-up would not show in the size.
struct CS_FM_ZELK_ENTRUST : Request<Domain::Family, FAMILY_MSG_C2S::REQ_ZELK_ENTRUST> {
    uint8_t MemberIndex_{};
};
ZELK_RECORD(CS_FM_ZELK_ENTRUST, 13, MemberIndex_);

// Never sent: the salary goes with a choice of members.
struct CS_FM_ZELK_GIVE_SALARY : Request<Domain::Family, FAMILY_MSG_C2S::REQ_ZELK_GIVE_SALARY> {
    REWARD_TYPE SalaryType_{};
    // Starts at offset 13, right behind the one-byte type: 12 + 1 + 8 + 258 = 279 leaves no room
    // for alignment padding.
    int64_t SalaryValue_{};
    Text<DEFINE_VAL::MAX_FAMILY_SALARY_MESSAGE> Message_{};
};
ZELK_RECORD(CS_FM_ZELK_GIVE_SALARY, 279, SalaryType_, SalaryValue_, Message_);

// A count of 0 with every slot 0 pays every member.
struct CS_FM_ZELK_GIVE_SALARY_NEW : Request<Domain::Family, FAMILY_MSG_C2S::REQ_ZELK_GIVE_SALARY_NEW> {
    REWARD_TYPE SalaryType_{};
    int64_t SalaryValue_{};
    Text<DEFINE_VAL::MAX_FAMILY_SALARY_MESSAGE> Message_{};
    // Says how many slots of MemberIndex_ are meant. With 2, the first two slots name the members
    // to pay.
    uint8_t MemberCount_{};
    // All 30 slots travel whatever the count is, so the size is 279 + 1 + 30 = 310 for one member
    // as for thirty.
    std::array<uint8_t, DEFINE_VAL::MAX_FAMILY_MEMBER_COUNT> MemberIndex_{};
};
ZELK_RECORD(CS_FM_ZELK_GIVE_SALARY_NEW, 310, SalaryType_, SalaryValue_, Message_, MemberCount_, MemberIndex_);

// Details.
struct CS_FM_REQ_MEMBER_DATA_DETAIL : Request<Domain::Family, FAMILY_MSG_C2S::REQ_MEMBER_DATA_DETAIL> {
    uint8_t MemberIndex_{};
};
ZELK_RECORD(CS_FM_REQ_MEMBER_DATA_DETAIL, 13, MemberIndex_);

struct CS_FM_REQ_APPLICANT_DATA_DETAIL : Request<Domain::Family, FAMILY_MSG_C2S::REQ_APPLICANT_DATA_DETAIL> {
    uint8_t ApplicantIndex_{};
};
ZELK_RECORD(CS_FM_REQ_APPLICANT_DATA_DETAIL, 13, ApplicantIndex_);

// Chat.
struct CS_FM_REQ_CHAT : Request<Domain::Family, FAMILY_MSG_C2S::REQ_CHAT> {
    // One line of 111 bytes, wrapped in an array of length one.
    std::array<FAMILY_CHAT_DATA, 1> Chat_{};
};
ZELK_RECORD(CS_FM_REQ_CHAT, 123, Chat_);

// From 0 asks for the newest lines, otherwise for those before that index.
struct CS_FM_REQ_CHAT_LIST : Request<Domain::Family, FAMILY_MSG_C2S::REQ_CHAT_LIST> {
    // With From_ 500 and Count_ 20 the request is for up to 20 lines older than index 500. Passing
    // the oldest index already held as the next From_ pages further back.
    int64_t From_{};
    uint8_t Count_{};
};
ZELK_RECORD(CS_FM_REQ_CHAT_LIST, 21, From_, Count_);

// Territory reservation: three territories, in the order picked.
struct CS_FM_TERRITORY_RESERVATION : Request<Domain::Family, FAMILY_MSG_C2S::REQ_TERRITORY_RESERVATION> {
    // One byte per pick, filled from Type1, Type2 and Type3 of the sender. The order carries
    // meaning, so the slots must not be sorted.
    std::array<uint8_t, DEFINE_VAL::MAX_TERRITORY_RESERVATION_COUNT> TerritoryType_{};
};
ZELK_RECORD(CS_FM_TERRITORY_RESERVATION, 15, TerritoryType_);

// Only a header.
using CS_FM_REQ_MYINFO = Request<Domain::Family, FAMILY_MSG_C2S::REQ_MYINFO>;
using CS_FM_ZELK_APPLICANT_LIST = Request<Domain::Family, FAMILY_MSG_C2S::REQ_ZELK_APPLICANT_LIST>;
using CS_FM_REQ_DELETE = Request<Domain::Family, FAMILY_MSG_C2S::REQ_DELETE>;
using CS_FM_REQ_JOIN_CANCEL = Request<Domain::Family, FAMILY_MSG_C2S::REQ_JOIN_CANCEL>;
using CS_FM_REQ_TODAY_BONUS = Request<Domain::Family, FAMILY_MSG_C2S::REQ_TODAY_BONUS>;
using CS_FM_REQ_MEMBER_LIST = Request<Domain::Family, FAMILY_MSG_C2S::REQ_MEMBER_LIST>;
using CS_FM_REQ_TERRITORY_LIST = Request<Domain::Family, FAMILY_MSG_C2S::REQ_TERRITORY_LIST>;
using CS_FM_REQ_TERRITORY_RESERVATION_LIST = Request<Domain::Family, FAMILY_MSG_C2S::REQ_TERRITORY_RESERVATION_LIST>;
using CS_FM_REQ_TERRITORY_RESERVATION_FAMILY_LIST =
    Request<Domain::Family, FAMILY_MSG_C2S::REQ_TERRITORY_RESERVATION_FAMILY_LIST>;
using CS_FM_REQ_TERRITORY_RESERVATION_CANCEL =
    Request<Domain::Family, FAMILY_MSG_C2S::REQ_TERRITORY_RESERVATION_CANCEL>;
using CS_FM_REQ_BATTLE_INFO = Request<Domain::Family, FAMILY_MSG_C2S::REQ_BATTLE_INFO>;
using CS_CW_REQ_INFO = Request<Domain::Family, FAMILY_MSG_C2S::REQ_CITYWAR_INFO>;
using CS_CW_REQ_AREA_INFO = Request<Domain::Family, FAMILY_MSG_C2S::REQ_CITYWAR_AREA_INFO>;

namespace SendFunctions {

void FM_Send_Family_Use();
void FM_Send_Family_Search(std::string_view FamliyName);
// Mind the order of the arguments: RewardType comes first here, while the record begins with
// Type_.
void FM_Send_Family_Create(REWARD_TYPE RewardType, std::string_view FamliyName, std::string_view Hello_Message,
                           uint8_t Type = 0);
void FM_Send_Family_MyInfo();
void FM_Send_Family_Info(int32_t FamilyID);
void FM_Send_Family_Join(int32_t FamilyID);
void FM_Send_Family_Out();
void FM_Send_Family_Zelk_Out(uint8_t MemberIndex);
void FM_Send_Family_Zelk_Join_Allow_Deny(uint8_t ApplicantIndex, uint8_t IsAllow);
void FM_Send_Family_ApplicantList();
// The index and the text both belong in the single FAMILY_CHAT_DATA of CS_FM_REQ_CHAT, which has
// no fields of its own for them.
void FM_Send_Family_Chat(uint8_t MemberIndex, std::string_view ChatData);
void FM_Send_Family_Chat_List(int64_t From, uint8_t Count);
void FM_Send_Family_Rank(int32_t Rank, int32_t Count);
void FM_Send_Family_Delete();
void FM_Send_Family_Join_Cancel();
void FM_Send_Family_Meber_Promote_Demode(uint8_t MemberIndex, FAMILY_MEMBER_STATUS MemberPosition);
void FM_Send_Family_Hello_Message(std::string_view Hello_Message);
void FM_Send_Family_MemberDetail(uint8_t MemberIndex);
void FM_Send_Family_Today_Bonus();
void FM_Send_Family_Meber_Zelk_Entrust(uint8_t MemberIndex);
void FM_Send_Family_Applicant_Detail(uint8_t ApplicantIndex);
// Pays the first MemberCount members named, at most 30; a count of 0 pays everyone.
void FM_Send_Family_Zelk_Give_Salary(REWARD_TYPE SalaryType, int64_t SalaryValue, std::string_view Message,
                                     uint8_t MemberCount, std::span<const uint8_t> MemberIndex);
void FM_Send_Family_MemberList();
void FM_Send_Family_Territory_List();
void FM_Send_Family_Territory_Reservation_List();
void FM_Send_Family_Territory_Reservation(uint8_t Type1, uint8_t Type2, uint8_t Type3);
void FM_Send_Family_Territory_Reservation_Family_List();
void FM_Send_Family_Territory_Reservation_Cancel();
// No screen asks: the server tells the battle's schedule by itself.
void FM_Send_Family_Battle_Info();
// The reply to this one makes the client ask for the map's areas by itself, so a caller need not
// follow it with FM_Send_CW_AreaInfo.
void FM_Send_CW_Info();
void FM_Send_CW_AreaInfo();
// Kept for the war map's calls; the server has no such request.
inline void FM_Send_CW_ReserveInfo(uint8_t /*AreaIndex*/) {}

}  // namespace SendFunctions

}  // namespace zelk
