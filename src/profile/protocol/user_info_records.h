/*
 * Holds the two lookups of a player by id, one for the profile and one for the results by game,
 * and two plain records that stand outside any message. An id field takes 130 bytes and a name 66.
 * The senders refuse an id that does not fit its field before they build a request, because a
 * shortened id could match another player.
 */
#pragma once

#include "net/wire/message_id.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace ETC_MSG_C2S {
// The two lookups have separate pairs of numbers: 91 is answered by 111, and 107 by 127.
inline constexpr Number REQ_USER_DATA_DETAIL{91};
inline constexpr Number REQ_USER_INFO{107};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_USER_DATA_DETAIL{111};
inline constexpr Number RESULT_USER_INFO{127};
}  // namespace ETC_MSG_S2C

// ETC_Send_User_Data_Detail_NEW sends this when the web lookup is switched off. It sets the id
// alone and relies on the zero defaults of the other two fields, so a changed default would change
// the lookup. The size is 12 + 1 + 4 + 130 = 147.
struct CS_REQ_USER_INFO : Request<Domain::Etc, ETC_MSG_C2S::REQ_USER_INFO> {
    uint8_t ReqType_{};  // 0 looks the player up by the id in ReqValueString_
    int32_t ReqValueInt_{};
    Text<DEFINE_VAL::MAX_ID_LENGTH> ReqValueString_{};
};
ZELK_RECORD(CS_REQ_USER_INFO, 147, ReqType_, ReqValueInt_, ReqValueString_);

// A player's profile.
struct SC_RST_USER_INFO : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_USER_INFO> {
    int32_t UserIndex_{};
    Text<DEFINE_VAL::MAX_ID_LENGTH> UserID_{};
    Text<DEFINE_VAL::MAX_NAME_STRING> UserName_{};
    uint8_t UploadPic_{};
    int32_t FolderName_{};
    // A single byte here, as is the level, where SC_RST_MYINFO uses 32 bits for each.
    uint8_t Nation_{};
    uint8_t Level_{};
    // A nested record that takes 41 of the 389 bytes, so a change to its layout also changes this
    // message's size.
    FAMILY_REGI_INFO Family_Regi_Info_{};
    // Keeps its two bytes so that the fields after it stay in place.
    uint16_t NotUse_{};
    uint8_t IsNeedToShow_{};
    int64_t Chip_{};
    int64_t Token_{};
    int64_t Gem_{};
    // Fills the message up to its fixed size; the fields before it end at byte 285.
    std::array<uint8_t, 104> Reserved_{};
};
ZELK_RECORD(SC_RST_USER_INFO, 389, UserIndex_, UserID_, UserName_, UploadPic_, FolderName_, Nation_, Level_,
            Family_Regi_Info_, NotUse_, IsNeedToShow_, Chip_, Token_, Gem_, Reserved_);

struct CS_REQ_USER_DATA_DETAIL : Request<Domain::Etc, ETC_MSG_C2S::REQ_USER_DATA_DETAIL> {
    Text<DEFINE_VAL::MAX_ID_LENGTH> UserID_{};
};
ZELK_RECORD(CS_REQ_USER_DATA_DETAIL, 142, UserID_);

// One game's results. It has no header, so it takes 8 bytes wherever it is nested. Both counts can
// be 0, and a win rate made from them must allow for that before dividing.
struct WINNING_AVERAGE_DATA {
    int32_t WinCount_{};
    int32_t LoseCount_{};
};
ZELK_RECORD(WINNING_AVERAGE_DATA, 8, WinCount_, LoseCount_);

// A player's results, by GAME_TYPE.
struct SC_RST_USER_DATA_DETAIL : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_USER_DATA_DETAIL> {
    uint8_t IsUse_{};
    Text<DEFINE_VAL::MAX_ID_LENGTH> UserID_{};
    // Seven entries of 8 bytes. A GAME_TYPE of 7 or more has no entry here.
    std::array<WINNING_AVERAGE_DATA, 7> WinningAveerage_{};
};
ZELK_RECORD(SC_RST_USER_DATA_DETAIL, 197, IsUse_, UserID_, WinningAveerage_);

// Two records of the protocol that no message of this client carries, so that the set is whole.
struct USER_INFO {
    // The record has neither Request nor Reply as its base, so the 212 bytes are the fields alone.
    int64_t DBIdentifier_{};
    Text<DEFINE_VAL::MAX_ID_LENGTH> UserID_{};
    Text<DEFINE_VAL::MAX_NAME_STRING> Name_{};
    int32_t NationCode_{};
    uint8_t ClientType_{};
    uint8_t UserType_{};
    uint8_t UserGrade_{};
    uint8_t GameType_{};
};
ZELK_RECORD(USER_INFO, 212, DBIdentifier_, UserID_, Name_, NationCode_, ClientType_, UserType_, UserGrade_, GameType_);

// Also without a header. Its 184 bytes mix widths with no padding, so a field's place follows from
// the sizes of those before it: `Exp_` starts at byte 4, not at 8 as an aligned struct would have
// it.
struct USER_DETAIL_INFO {
    int32_t Level_{};
    int64_t Exp_{};
    int64_t MaxExp_{};
    int64_t Gold_{};
    int64_t Chip_{};
    int64_t ZelkPoint_{};
    int64_t Chip2_{};
    int32_t Chance_Item_{};
    int64_t Ladder_Use_Count_{};
    int32_t Ladder_Fever_Left_Count_{};
    int64_t WinCount_{};
    int64_t LoseCount_{};
    int64_t WinChip_Daily_{};
    int64_t Daily_WinCount_{};
    int64_t Daily_LoseCount_{};
    int32_t Thanks_Coupon_Count_{};
    int32_t Thanks_Coupon_Get_Count_{};
    int32_t Period_CouponCount_{};
    int32_t Period_IssuedCount_{};
    int32_t Period_CouponCount_Today_{};
    int32_t Period_Event_FrontNumber_{};
    int64_t FreeSpinCount_{};
    uint8_t IsUploadPhoto_{};
    std::array<uint8_t, 10> Marks_{};
    int32_t Total_BuyCount_{};
    int64_t LoseBlockUnixTime_{};
    int32_t LimitBlockedCount_{};
    int64_t Sec_After_Create_Account_{};
    int32_t FamilyID_{};
    uint8_t Family_MemberIndex_{};
    int32_t Family_MemberStatus_{};
};
ZELK_RECORD(USER_DETAIL_INFO, 184, Level_, Exp_, MaxExp_, Gold_, Chip_, ZelkPoint_, Chip2_, Chance_Item_,
            Ladder_Use_Count_, Ladder_Fever_Left_Count_, WinCount_, LoseCount_, WinChip_Daily_, Daily_WinCount_,
            Daily_LoseCount_, Thanks_Coupon_Count_, Thanks_Coupon_Get_Count_, Period_CouponCount_, Period_IssuedCount_,
            Period_CouponCount_Today_, Period_Event_FrontNumber_, FreeSpinCount_, IsUploadPhoto_, Marks_,
            Total_BuyCount_, LoseBlockUnixTime_, LimitBlockedCount_, Sec_After_Create_Account_, FamilyID_,
            Family_MemberIndex_, Family_MemberStatus_);

}  // namespace zelk
