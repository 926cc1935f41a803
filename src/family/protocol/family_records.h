#pragma once

// The records that the family messages nest: a family, a member, an applicant, a chat line, a bonus, the price of a
// new family, a territory and a family that reserved one. Lists travel at their full count and end at the first
// empty element. A text whose count exceeds its field makes the frame unreadable and ends the connection.

#include "foundation/enums/declarations.h"
#include "net/wire/define_val.h"
#include "net/wire/packet.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace DEFINE_VAL {
inline constexpr int MAX_FAMILY_HELLO_COMMENT_LENGTH = 70;
inline constexpr int FAMILY_CHAT_LENGTH = 50;
inline constexpr int MAX_FAMILY_MEMBER_COUNT = 30;
inline constexpr int MAX_FAMILY_APPLICANT_COUNT = 50;
inline constexpr int MAX_FAMILY_CHAT_LIST = 30;
inline constexpr int MAX_FAMILY_RANK_COUNT = 10;
inline constexpr int MAX_FAMILY_TODAY_BONUS_COUNT = 3;
inline constexpr int NEED_FAMILY_MAKE_GOOD_COUNT = 5;
inline constexpr int MAX_TERRITORY_TYPE_COUNT = 18;
inline constexpr int MAX_TERRITORY_RESERVATION_COUNT = 3;
inline constexpr int MAX_TERRITORY_RESERVATION_FAMILY_COUNT = 10;
inline constexpr int MAX_FAMILY_SALARY_MESSAGE = 128;
inline constexpr int MAX_FAMILY_URL_LENGTH = 200;
}  // namespace DEFINE_VAL

// A player's place in a family. The leader is ZELK; NO_2 and VICEZELK are officers too.
enum class FAMILY_MEMBER_STATUS : uint8_t { NONE, REQ_JOIN, NORMAL, ZELK, NO_2, VICEZELK };

enum class FAMILY_STATUS : uint8_t { NOT, NORMAL, LOCK, CLOSE };

// The territories of the reservation map; 0 is none. A territory's name is text 1083 plus its number.
enum class TERRITORY_TYPE : uint8_t {
    NONE,
    CHINA,
    MACAO,
    SINGAPORE,
    KOREA,
    JAPAN,
    AUSTRALIA,
    BEIJING,
    HONGKONG,
    RUSSIA,
    MALAYSIA,
    MONGOLIA,
    LAOS,
    MYANMAR,
    TAIWAN,
    PHILIPPINES,
    SHANGHAI,
    VIETNAM,
    THAILAND
};

// One family, as ranked, searched or own.
struct FAMILY_DATA {
    int32_t FamilyID_{};
    FAMILY_STATUS Status_{};
    uint8_t MemberCount_{};
    int64_t Budget_{};
    int32_t Rank_{};
    int64_t Donated_{};
    StrictText<DEFINE_VAL::MAX_LEN_FAMILY_NAME> FamliyName_{};
    uint8_t IConIndex_{};
    uint8_t UploadMark_{};
    StrictText<DEFINE_VAL::MAX_NAME_STRING> ZelkName_{};
    int64_t MadeTimeStamp_{};
    StrictText<DEFINE_VAL::MAX_FAMILY_HELLO_COMMENT_LENGTH> HelloMessage_{};
};
ZELK_RECORD(FAMILY_DATA, 280, FamilyID_, Status_, MemberCount_, Budget_, Rank_, Donated_, FamliyName_, IConIndex_,
            UploadMark_, ZelkName_, MadeTimeStamp_, HelloMessage_);

// One member of the own family. The slot is the member's key, numbered from 1; the founder holds 1.
struct FAMILY_MEMBER_DATA {
    FAMILY_MEMBER_STATUS Status_{};
    uint8_t MemberIndex_{};
    int64_t Donated_{};
    StrictText<DEFINE_VAL::MAX_NAME_STRING> UserName_{};
    int64_t UserIndex_{};
    uint8_t IsOnLine_{};
    int64_t LastLoginTime_{};
};
ZELK_RECORD(FAMILY_MEMBER_DATA, 93, Status_, MemberIndex_, Donated_, UserName_, UserIndex_, IsOnLine_, LastLoginTime_);

// The profile of a member or of an applicant.
struct FAMILY_MEMBER_DATA_DETAIL {
    uint8_t Level_{};
    int32_t CurEXP_{};
    uint8_t UploadPic_{};
    uint8_t NationCode_{};
    int32_t FolderName_{};
    int64_t CurChip_{};
    int64_t CurGem_{};
    int64_t CurToken_{};
    int64_t ZelkPoint_{};
    StrictText<DEFINE_VAL::MAX_ID_LENGTH> UserID_{};
};
ZELK_RECORD(FAMILY_MEMBER_DATA_DETAIL, 173, Level_, CurEXP_, UploadPic_, NationCode_, FolderName_, CurChip_, CurGem_,
            CurToken_, ZelkPoint_, UserID_);

struct FAMILY_APPLICANT_DATA_DETAIL : FAMILY_MEMBER_DATA_DETAIL {};
ZELK_RECORD(FAMILY_APPLICANT_DATA_DETAIL, 173, Level_, CurEXP_, UploadPic_, NationCode_, FolderName_, CurChip_, CurGem_,
            CurToken_, ZelkPoint_, UserID_);

// A pending application, as the officers see it.
struct FAMILY_APPLICANT_DATA {
    uint8_t ApplicantIndex_{};
    int64_t UserIndex_{};
    StrictText<DEFINE_VAL::MAX_NAME_STRING> UserName_{};
};
ZELK_RECORD(FAMILY_APPLICANT_DATA, 75, ApplicantIndex_, UserIndex_, UserName_);

// A line of the family chat; the server numbers it, the client sends 0.
struct FAMILY_CHAT_DATA {
    uint8_t MemberIndex_{};
    int64_t ChatIndex_{};
    StrictText<DEFINE_VAL::FAMILY_CHAT_LENGTH> ChatData_{};
};
ZELK_RECORD(FAMILY_CHAT_DATA, 111, MemberIndex_, ChatIndex_, ChatData_);

// One item of the daily family bonus: what it gave and the balance after it.
struct FAMILY_TODAY_BONUS_DATA {
    REWARD_TYPE RewardType_{};
    int64_t RewardValue_{};
    int64_t CurValue_{};
};
ZELK_RECORD(FAMILY_TODAY_BONUS_DATA, 17, RewardType_, RewardValue_, CurValue_);

// One way of paying for a new family.
struct MAKE_FAMILY_NEED_GOOD_DATA {
    REWARD_TYPE RewardType_{};
    int64_t RewardValue_{};
};
ZELK_RECORD(MAKE_FAMILY_NEED_GOOD_DATA, 9, RewardType_, RewardValue_);

// One territory of the map and its owner, if any.
struct TERRITORY_DATA {
    uint8_t TerritoryType_{};
    uint8_t TerritoryGrade_{};
    GAME_TYPE GameType_{};
    int64_t Reserve_{};
    int64_t DailyReserve_{};
    StrictText<DEFINE_VAL::MAX_LEN_FAMILY_NAME> FamilyName_{};
    int64_t FamilyID_{};
    uint8_t UploadMark_{};
    uint8_t IsUse_{};
};
ZELK_RECORD(TERRITORY_DATA, 65, TerritoryType_, TerritoryGrade_, GameType_, Reserve_, DailyReserve_, FamilyName_,
            FamilyID_, UploadMark_, IsUse_);

// A family that reserved a territory.
struct TERRITORY_RESERVATION_FAMILY {
    uint8_t TerritoryType_{};
    int32_t PrevRank_{};
    StrictText<DEFINE_VAL::MAX_LEN_FAMILY_NAME> FamilyName_{};
    int64_t FamilyID_{};
    uint8_t UploadMark_{};
};
ZELK_RECORD(TERRITORY_RESERVATION_FAMILY, 50, TerritoryType_, PrevRank_, FamilyName_, FamilyID_, UploadMark_);

// The catalogue's records that no message of the client carries.
struct FAMILY_MEMBER_DATA_OLD {
    FAMILY_MEMBER_STATUS Status_{};
    uint8_t MemberIndex_{};
    int64_t Donated_{};
    StrictText<DEFINE_VAL::MAX_NAME_STRING> UserName_{};
    int64_t UserIndex_{};
    uint8_t IsOnLine_{};
};
ZELK_RECORD(FAMILY_MEMBER_DATA_OLD, 85, Status_, MemberIndex_, Donated_, UserName_, UserIndex_, IsOnLine_);

struct FAMILY_APPLICANT_DATA_SV {
    uint8_t ApplicantIndex_{};
    int64_t UserIndex_{};
    StrictText<DEFINE_VAL::MAX_NAME_STRING> UserName_{};
    int32_t JoinCount_{};
};
ZELK_RECORD(FAMILY_APPLICANT_DATA_SV, 79, ApplicantIndex_, UserIndex_, UserName_, JoinCount_);

struct FAMILY_DONATION_DATA {
    int64_t Donation_{};
    int32_t GameType_{};
    uint8_t IsSingle_{};
};
ZELK_RECORD(FAMILY_DONATION_DATA, 13, Donation_, GameType_, IsSingle_);

struct FAMILY_MEMBER_DONATED_DATA {
    uint8_t MemberIndex_{};
    int64_t Donated_{};
};
ZELK_RECORD(FAMILY_MEMBER_DONATED_DATA, 9, MemberIndex_, Donated_);

struct PUSH_DATA_FAMILY {
    int32_t FamilyID_{};
    int32_t TitleSentenceID_{};
    int32_t MsgSentenceID_{};
};
ZELK_RECORD(PUSH_DATA_FAMILY, 12, FamilyID_, TitleSentenceID_, MsgSentenceID_);

}  // namespace zelk
