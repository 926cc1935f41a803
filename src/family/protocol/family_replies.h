/*
 * Lays out the family replies, from the player's own place and family through membership,
 * officers' operations and chat to territories and the battle. Each record derives from a Reply
 * that fixes its domain and number, so a received number leads to exactly one layout. The bytes
 * are then read field by field in the order given to ZELK_RECORD, whose size is the ten-byte reply
 * header plus the packed fields. Most answers open with a result enum that has to be looked at
 * before the rest. Changing a field's width or place moves everything behind it.
 */
#pragma once

// What the server answers and tells on the family side. Every array travels at its full count.

#include "family/protocol/family_numbers.h"
#include "family/protocol/family_records.h"
#include "profile/protocol/photo_records.h"

namespace zelk {

enum class FAMILY_USE_STATUS : uint8_t { NOT, USING, USING_BUT_NOMORE };
enum class FAMILY_TODAY_BONUS_STATUS : uint8_t { NOT_YET, RECEIVED };
enum class FAMILY_BATTLE_STATUS : uint8_t { FBS_NONE, FBS_RUNNING, FBS_FINISH, FBS_READY, FBS_WATING };

// The order of the names in these result enums is the wire value, so a new name belongs at the
// end. Equal names need not have equal values: UNKNOWN is 4 for creating a family, 2 for
// cancelling an application and 3 for a salary. In most of them 0 is SUCCEED, so a reply that is
// default-built and not yet filled already looks like a success.
enum class FAMILY_INFO_RESULT : uint8_t { SUCCEED, NO_FAMILY };
enum class FAMILY_CREATE_RESULT : uint8_t { SUCCEED, NOT_ENOUGH_GOODS, SAME_NAME, ALREADY_HAVE, UNKNOWN };
enum class FAMILY_JOIN_RESULT : uint8_t { SUCCEED, ALREADY_HAVE, NO_FAMILY, TOMANY };
enum class FAMILY_JOIN_CANCEL_RESULT : uint8_t { SUCCEED, NO_FAMILY, UNKNOWN };
enum class FAMILY_OUT_RESULT : uint8_t { SUCCEED, NO_FAMILY, IM_ZELK, NOT_AUTHORITY, NOT_MEMBER };
// Two values mean success here: 0 lets the applicant in, 1 turns the applicant away as asked. A
// test for zero alone would take a completed denial for an error.
enum class FAMILY_APPLICANT_ALLOW_RESULT : uint8_t {
    AllOW_SUCCEED,
    DENY_SUCCEED,
    NOT_AUTHORITY,
    NO_APPLICANT,
    OVER_LIMIT
};
// REQ_SUCCEED is 5 and lies behind the failures, so neither "zero is success" nor "above zero is
// failure" sorts these values; compare them by name.
enum class FAMILY_GIVE_SALARY_RESULT : uint8_t {
    SUCCEED,
    NOT_ENOUGH_GOODS,
    NOT_AUTHORITY,
    UNKNOWN,
    LIMIT_MEMBER,
    REQ_SUCCEED
};
enum class FAMILY_DELETE_RESULT : uint8_t { SUCCEED, NOT_ZELK, NOT_USER_EXIST, UNKNOWN };
enum class FAMILY_PROMOTE_DEMOTE_RESULT : uint8_t { SUCCEED, NOT_AUTHORITY, NOT_MEMBER, UNKNOWN };
enum class FAMILY_ZELK_ENTRUST_RESULT : uint8_t { SUCCEED, NO_FAMILY, IM_ZELK, NOT_AUTHORITY, NOT_MEMBER };
enum class FAMILY_CHANGE_HELLO_MESSAGE_RESULT : uint8_t { SUCCEED, NOT_AUTHORITY, UNKNOWN };
enum class FAMILY_MEMBER_DATA_DETAIL_RESULT : uint8_t { SUCCEED, UNKNOWN };
enum class FAMILY_TODAY_BONUS_RESULT : uint8_t { SUCCEED, ALREADY, UNKNOWN };
enum class FAMILY_APPLICANT_DATA_DETAIL_RESULT : uint8_t { SUCCEED, UNKNOWN };
// The only value is a refusal and it is 0, the opposite of the other result enums, where 0 is a
// success.
enum class FAMILY_CHAT_RESULT : uint8_t { NO_FAMILY };
enum class TERRITORY_RESERVATION_RESULT : uint8_t {
    SUCCEED,
    NOT_AUTHORITY,
    NOT_TERRITORY,
    NOT_RESERVE_TIME,
    NOT_ENOUGH_CHIP,
    NOT_ENOUGH_MEMBER,
    NOT_EXIST_RESERVATION
};

// Whether families are on, and what they cost and allow.
struct SC_FM_RST_IS_USE : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_FAMILY_USE> {
    FAMILY_USE_STATUS Result_{};
    int32_t Donation_Rate_{};
    int64_t Salary_Min_{};
    // Always five entries of 9 bytes, 45 in all, whether or not that many ways to pay are offered.
    // An empty entry ends the list.
    std::array<MAKE_FAMILY_NEED_GOOD_DATA, DEFINE_VAL::NEED_FAMILY_MAKE_GOOD_COUNT> NeedGoods_{};
    // Where the marks lie; a mark is this, the family's id and ".png".
    StrictText<DEFINE_VAL::MAX_FAMILY_URL_LENGTH> IConURL_{};
    // Stands between the two addresses on the wire. Each address fills 402 bytes whatever its
    // text: a two-byte count and 200 two-byte units.
    uint8_t IsUseExplain_{};
    StrictText<DEFINE_VAL::MAX_FAMILY_URL_LENGTH> ExplainURL_{};
    int64_t FamilyBonus_{};
    int32_t MinTReserveMemberCount_{};
    int64_t NeedTReserveCancelChips_{};
    uint8_t EnableSalaryButton_{};
};
// 10 + 1 + 4 + 8 + 45 + 402 + 1 + 402 + 8 + 4 + 8 + 1 = 894.
ZELK_RECORD(SC_FM_RST_IS_USE, 894, Result_, Donation_Rate_, Salary_Min_, NeedGoods_, IConURL_, IsUseExplain_,
            ExplainURL_, FamilyBonus_, MinTReserveMemberCount_, NeedTReserveCancelChips_, EnableSalaryButton_);

// The player's own place and family. The status is four bytes wide here.
struct SC_FM_RST_MYINFO : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_MYINFO> {
    uint8_t MemberIndex_{};
    // Holds the values of FAMILY_MEMBER_STATUS, so the leader arrives as 3, but needs a cast to
    // compare with the enum. Declaring it as the one-byte enum would make TodayBonus_ be read at
    // byte 12 instead of 15 and spoil the family behind it.
    int32_t MemberStatus_{};
    uint8_t TodayBonus_{};
    // A single nested record is kept as an array of one, here and in other replies, so it is
    // reached as Info_[0].
    std::array<FAMILY_DATA, 1> Info_{};
};
ZELK_RECORD(SC_FM_RST_MYINFO, 296, MemberIndex_, MemberStatus_, TodayBonus_, Info_);

// Thirty members of 93 bytes and the header: 30 * 93 + 10 = 2800. A family of four sends as many
// bytes as a full one, and the first empty element marks the end.
struct SC_FM_RST_MEMBER_LIST : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_MEMBER_LIST> {
    std::array<FAMILY_MEMBER_DATA, DEFINE_VAL::MAX_FAMILY_MEMBER_COUNT> MemberList_{};
};
ZELK_RECORD(SC_FM_RST_MEMBER_LIST, 2800, MemberList_);

// Entry k is the donation of the member in slot k.
struct SC_FM_RST_CHANGED_DONATED : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CHANGED_DONATED> {
    // Budget_ and Donated_ have the same types as in FAMILY_DATA, and the entries behind them the
    // type of a member's Donated_, so the totals can be renewed without sending the records again.
    int64_t Budget_{};
    int64_t Donated_{};
    std::array<int64_t, DEFINE_VAL::MAX_FAMILY_MEMBER_COUNT> Member_Donated_{};
};
ZELK_RECORD(SC_FM_RST_CHANGED_DONATED, 266, Budget_, Donated_, Member_Donated_);

struct SC_FM_RST_ON_OFF_LINE : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_ON_OFF_LINE> {
    uint8_t MemberIndex_{};
    uint8_t IsOnLine_{};
};
ZELK_RECORD(SC_FM_RST_ON_OFF_LINE, 12, MemberIndex_, IsOnLine_);

struct SC_FM_RST_CHANGE_NAME : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CHANGE_NICKNAME> {
    uint8_t MemberIndex_{};
    StrictText<DEFINE_VAL::MAX_NAME_STRING> Name_{};
};
ZELK_RECORD(SC_FM_RST_CHANGE_NAME, 77, MemberIndex_, Name_);

// Up to three items of 17 bytes follow the result: 10 + 1 + 51 = 62.
struct SC_FM_RST_TODAY_BONUS : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_TODAY_BONUS> {
    FAMILY_TODAY_BONUS_RESULT Result_{};
    std::array<FAMILY_TODAY_BONUS_DATA, DEFINE_VAL::MAX_FAMILY_TODAY_BONUS_COUNT> BonusList_{};
};
ZELK_RECORD(SC_FM_RST_TODAY_BONUS, 62, Result_, BonusList_);

// Search, ranking and other families.
struct SC_FM_RST_SEARCH : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_SEARCH> {
    std::array<FAMILY_DATA, 1> Data_{};
};
ZELK_RECORD(SC_FM_RST_SEARCH, 290, Data_);

// Holds at most ten families: 10 * 280 + 10 = 2810. The end of the ranking is told by
// SC_FM_RST_RANK_END, not by a field here.
struct SC_FM_RST_RANK : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_RANK> {
    std::array<FAMILY_DATA, DEFINE_VAL::MAX_FAMILY_RANK_COUNT> RankList_{};
};
ZELK_RECORD(SC_FM_RST_RANK, 2810, RankList_);

struct SC_FM_RST_INFO : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_INFO> {
    FAMILY_INFO_RESULT Result_{};
    std::array<FAMILY_DATA, 1> Info_{};
};
ZELK_RECORD(SC_FM_RST_INFO, 291, Result_, Info_);

// The kind and value of the payment come before the new family, which starts at byte 28: 10 + 1 +
// 1 + 8 + 8.
struct SC_FM_RST_CREATE : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CREATE> {
    FAMILY_CREATE_RESULT Result_{};
    REWARD_TYPE Use_Reward_Type_{};
    int64_t Use_Reward_Value_{};
    int64_t Cur_Reward_Value_{};
    std::array<FAMILY_DATA, 1> Info_{};
};
ZELK_RECORD(SC_FM_RST_CREATE, 308, Result_, Use_Reward_Type_, Use_Reward_Value_, Cur_Reward_Value_, Info_);

// Membership.
struct SC_FM_RST_JOIN : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_JOIN> {
    FAMILY_JOIN_RESULT Result_{};
    int32_t FamilyID_{};
};
ZELK_RECORD(SC_FM_RST_JOIN, 15, Result_, FamilyID_);

struct SC_FM_RST_JOIN_CANCEL : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_JOIN_CANCEL> {
    FAMILY_JOIN_CANCEL_RESULT Result_{};
    uint8_t ApplicantIndex_{};
};
ZELK_RECORD(SC_FM_RST_JOIN_CANCEL, 12, Result_, ApplicantIndex_);

// Shares its enum and its fields with SC_FM_RST_ZELK_OUT below. Only the number, 7 against 8,
// tells a member's leaving from a removal by an officer, so the two need separate handling.
struct SC_FM_RST_OUT : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_OUT> {
    FAMILY_OUT_RESULT Result_{};
    uint8_t MemberIndex_{};
};
ZELK_RECORD(SC_FM_RST_OUT, 12, Result_, MemberIndex_);

struct SC_FM_RST_ZELK_OUT : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_ZELK_OUT> {
    FAMILY_OUT_RESULT Result_{};
    uint8_t MemberIndex_{};
};
ZELK_RECORD(SC_FM_RST_ZELK_OUT, 12, Result_, MemberIndex_);

// A new application, told to the officers.
struct SC_FM_ZELK_RST_JOIN : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_ZELK_JOIN> {
    std::array<FAMILY_APPLICANT_DATA, 1> ApplicantList_{};
};
ZELK_RECORD(SC_FM_ZELK_RST_JOIN, 85, ApplicantList_);

// At most fifty applications of 75 bytes: 50 * 75 + 10 = 3760. When there are none,
// SC_FM_RST_ZELK_APPLICANT_NONE has a number of its own.
struct SC_FM_RST_ZELK_APPLICANT_LIST : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_ZELK_APPLICANT_LIST> {
    std::array<FAMILY_APPLICANT_DATA, DEFINE_VAL::MAX_FAMILY_APPLICANT_COUNT> ApplicantList_{};
};
ZELK_RECORD(SC_FM_RST_ZELK_APPLICANT_LIST, 3760, ApplicantList_);

// An officer's decision, told to the officers and the applicant; a refusal to those two only.
struct SC_FM_RST_ZELK_JOIN_ALLOW_DENY : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_ZELK_JOIN_ALLOW_DENY> {
    FAMILY_APPLICANT_ALLOW_RESULT Result_{};
    uint8_t ApplicantIndex_{};
    // A full member record, so an accepted applicant can be added to the list without asking for
    // it again. The applicant's index and the member's slot are separate keys; do not use one for
    // the other.
    std::array<FAMILY_MEMBER_DATA, 1> MemberInfo_{};
};
ZELK_RECORD(SC_FM_RST_ZELK_JOIN_ALLOW_DENY, 105, Result_, ApplicantIndex_, MemberInfo_);

struct SC_FM_ZELK_RST_DELETE : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_ZELK_DELETE> {
    FAMILY_DELETE_RESULT Result_{};
};
ZELK_RECORD(SC_FM_ZELK_RST_DELETE, 11, Result_);

// The officers' operations.
struct SC_FM_ZELK_RST_GIVE_SALARY : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_ZELK_GIVE_SALARY> {
    FAMILY_GIVE_SALARY_RESULT Result_{};
    REWARD_TYPE SalaryType_{};
    int64_t SalaryValue_{};
    int64_t LeftValue_{};
};
ZELK_RECORD(SC_FM_ZELK_RST_GIVE_SALARY, 28, Result_, SalaryType_, SalaryValue_, LeftValue_);

// The enum comes from photo_records.h, because the mark shares the photo's upload. The size of 11
// leaves it exactly one byte.
struct SC_FM_ZELK_RST_UPLOAD_MARK : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_ZELK_UPLOAD_MARK> {
    FAMILY_MARK_UPLOAD_RESULT Result_{};
};
ZELK_RECORD(SC_FM_ZELK_RST_UPLOAD_MARK, 11, Result_);

struct SC_FM_ZELK_RST_PROMOTE_DEMOTE : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_ZELK_MEMBER_PROMOTE_DEMODE> {
    FAMILY_PROMOTE_DEMOTE_RESULT Result_{};
    uint8_t MemberIndex_{};
    FAMILY_MEMBER_STATUS MemberPosition_{};
};
ZELK_RECORD(SC_FM_ZELK_RST_PROMOTE_DEMOTE, 13, Result_, MemberIndex_, MemberPosition_);

// Both slots are named, since handing over the lead changes two members at once: the one who gives
// it and the one who receives it.
struct SC_FM_RST_ZELK_ENTRUST : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_ZELK_ENTRUST> {
    FAMILY_ZELK_ENTRUST_RESULT Result_{};
    uint8_t FromMemberIndex_{};
    uint8_t ToMemberIndex_{};
};
ZELK_RECORD(SC_FM_RST_ZELK_ENTRUST, 13, Result_, FromMemberIndex_, ToMemberIndex_);

// The text has the same capacity as HelloMessage_ in FAMILY_DATA, 70 units. It fills 142 bytes, so
// 10 + 1 + 142 = 153.
struct SC_FM_ZELK_RST_CHANGE_HELLO_MESSAGE : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_ZELK_CHANGE_HELLO_MESSAGE> {
    FAMILY_CHANGE_HELLO_MESSAGE_RESULT Result_{};
    StrictText<DEFINE_VAL::MAX_FAMILY_HELLO_COMMENT_LENGTH> Hello_Message_{};
};
ZELK_RECORD(SC_FM_ZELK_RST_CHANGE_HELLO_MESSAGE, 153, Result_, Hello_Message_);

// Details.
struct SC_FM_RST_MEMBER_DATA_DETAIL : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_MEMBER_DATA_DETAIL> {
    FAMILY_MEMBER_DATA_DETAIL_RESULT Result_{};
    std::array<FAMILY_MEMBER_DATA_DETAIL, 1> MemberDataDetail_{};
};
ZELK_RECORD(SC_FM_RST_MEMBER_DATA_DETAIL, 184, Result_, MemberDataDetail_);

// FAMILY_APPLICANT_DATA_DETAIL derives from the member's detail and adds nothing, so both replies
// are 184 bytes with equal layout. The types still differ, which keeps an applicant's profile from
// being handled as a member's by mistake.
struct SC_FM_RST_APPLICANT_DATA_DETAIL : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_APPLICANT_DATA_DETAIL> {
    FAMILY_APPLICANT_DATA_DETAIL_RESULT Result_{};
    std::array<FAMILY_APPLICANT_DATA_DETAIL, 1> ApplicantDataDetail_{};
};
ZELK_RECORD(SC_FM_RST_APPLICANT_DATA_DETAIL, 184, Result_, ApplicantDataDetail_);

// Chat.
struct SC_FM_RST_CHAT : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CHAT> {
    std::array<FAMILY_CHAT_DATA, 1> Chat_{};
};
ZELK_RECORD(SC_FM_RST_CHAT, 121, Chat_);

// Thirty lines at most, 30 * 111 + 10 = 3340. SC_FM_RST_CHAT_LIST_END then says that no more lines
// follow.
struct SC_FM_RST_CHAT_LIST : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CHAT_LIST> {
    std::array<FAMILY_CHAT_DATA, DEFINE_VAL::MAX_FAMILY_CHAT_LIST> Chat_{};
};
ZELK_RECORD(SC_FM_RST_CHAT_LIST, 3340, Chat_);

// The client drops this number unread.
struct SC_FM_RST_CHAT_FAILED : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CHAT_FAILED> {
    FAMILY_CHAT_RESULT Result_{};
};
ZELK_RECORD(SC_FM_RST_CHAT_FAILED, 11, Result_);

// Territory reservation and the family battle.
struct SC_FM_RST_TERRITORY_LIST : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_TERRITORY_LIST> {
    uint8_t IsUse_{};
    int32_t ReadyTime_{};
    int32_t StartTime_{};
    int32_t EndTime_{};
    std::array<TERRITORY_DATA, DEFINE_VAL::MAX_TERRITORY_TYPE_COUNT> TerritoryData_{};
    // Lies behind all eighteen territories, at byte 1193, apart from the other three times. Moving
    // it up to them would shift the whole array by four bytes.
    int32_t WaitingTime_{};
};
ZELK_RECORD(SC_FM_RST_TERRITORY_LIST, 1197, IsUse_, ReadyTime_, StartTime_, EndTime_, TerritoryData_, WaitingTime_);

// Three places for territory numbers, with 0 for an empty one: 7, 0, 0 is a single reservation,
// Beijing. They are plain bytes, so a comparison with TERRITORY_TYPE needs a cast.
struct SC_FM_RST_TERRITORY_RESERVATION_LIST : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_TERRITORY_RESERVATION_LIST> {
    std::array<uint8_t, DEFINE_VAL::MAX_TERRITORY_RESERVATION_COUNT> TerritoryType_{};
};
ZELK_RECORD(SC_FM_RST_TERRITORY_RESERVATION_LIST, 13, TerritoryType_);

struct SC_FM_RST_TERRITORY_RESERVATION : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_TERRITORY_RESERVATION> {
    TERRITORY_RESERVATION_RESULT Result_{};
    std::array<uint8_t, DEFINE_VAL::MAX_TERRITORY_RESERVATION_COUNT> TerritoryType_{};
};
ZELK_RECORD(SC_FM_RST_TERRITORY_RESERVATION, 14, Result_, TerritoryType_);

// A page of the families that reserved territories; only the first Count_ entries count.
struct SC_FM_RST_TERRITORY_RESERVATION_FAMILY_INFO
    : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_TERRITORY_RESERVATION_FAMILY_LIST> {
    // Bounds the loop over Family_, unlike the lists that end at an empty element. It must not
    // lead past the ten entries that the array has. Further pages may follow until the finish
    // message arrives.
    uint8_t Count_{};
    std::array<TERRITORY_RESERVATION_FAMILY, DEFINE_VAL::MAX_TERRITORY_RESERVATION_FAMILY_COUNT> Family_{};
};
ZELK_RECORD(SC_FM_RST_TERRITORY_RESERVATION_FAMILY_INFO, 511, Count_, Family_);

struct SC_FM_RST_TERRITORY_RESERVATION_CANCEL
    : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_TERRITORY_RESERVATION_CANCEL> {
    TERRITORY_RESERVATION_RESULT Result_{};
};
ZELK_RECORD(SC_FM_RST_TERRITORY_RESERVATION_CANCEL, 11, Result_);

struct SC_FM_RST_TERRITORY_BATTLE_FINISH : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_TERRITORY_BATTLE_FINISH> {
    uint8_t TerritoryType_{};
    REWARD_TYPE RewardType_{};
    int64_t RewardValue_{};
};
ZELK_RECORD(SC_FM_RST_TERRITORY_BATTLE_FINISH, 20, TerritoryType_, RewardType_, RewardValue_);

// The territory battle's schedule, in Unix seconds.
struct SC_FM_RST_BATTLE_INFO : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_BATTLE_INFO> {
    FAMILY_BATTLE_STATUS BattleStatus_{};
    int32_t BattleNumber_{};
    // The times are unsigned here but signed in SC_FM_RST_TERRITORY_LIST, so mixing the two in one
    // subtraction can wrap below zero.
    uint32_t Start_UnixTime_{};
    uint32_t End_UnixTime_{};
    uint32_t Left_Sec_{};
    uint32_t Ready_UnixTime_{};
    uint32_t Waiting_UnixTime_{};
};
ZELK_RECORD(SC_FM_RST_BATTLE_INFO, 35, BattleStatus_, BattleNumber_, Start_UnixTime_, End_UnixTime_, Left_Sec_,
            Ready_UnixTime_, Waiting_UnixTime_);

struct SC_FM_BATTLE_RANK_CHANGE : Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_BATTLE_RANK_CHANGE> {
    int32_t BeforeRank_{};
    int32_t CurRank_{};
};
ZELK_RECORD(SC_FM_BATTLE_RANK_CHANGE, 18, BeforeRank_, CurRank_);

// A reply of the catalogue that no number delivers.
struct SC_FM_RST_MEMBER_LIST_OLD : PacketBase2_S {
    // These members lack LastLoginTime_ and take 85 bytes instead of 93. Reading one list with the
    // other's record would already go wrong at the second member, which starts at byte 95 here and
    // at 103 there.
    std::array<FAMILY_MEMBER_DATA_OLD, DEFINE_VAL::MAX_FAMILY_MEMBER_COUNT> MemberList_{};
};
ZELK_RECORD(SC_FM_RST_MEMBER_LIST_OLD, 2560, MemberList_);

// Only a header.
using SC_FM_RST_ZELK_APPLICANT_NONE = Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_ZELK_APPLICANT_NONE>;
using SC_FM_RST_CHAT_LIST_END = Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_CHAT_LIST_END>;
using SC_FM_RST_RANK_END = Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_RANK_END>;
using SC_FM_RST_FAMILY_STOPPED = Reply<Domain::Family, FAMILY_MSG_S2C::FAMILY_STOPPED>;
using SC_RST_TERRITORY_RESERVATION_FAMILY_LIST_FINISH =
    Reply<Domain::Family, FAMILY_MSG_S2C::RESULT_TERRITORY_RESERVATION_FAMILY_LIST_FINISH>;

}  // namespace zelk
