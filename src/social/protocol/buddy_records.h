#pragma once

// Buddies: the list, requests between players, presence, chat and the daily help bonus.
#include <array>
#include <string_view>

#include "net/send_functions.h"
#include "net/wire/define_val.h"
#include "net/wire/message_id.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace DEFINE_VAL {
inline constexpr int BUDDY_MAX = 30;
inline constexpr int BUDDY_LIST_SEND_COUNT = 10;
inline constexpr int BUDDY_CHAT_LIST_MAX = 10;
inline constexpr int BUDDY_CHAT_LENGTH = 50;
inline constexpr int BUDDY_CHAT_SAVE_DAY = 3;
}  // namespace DEFINE_VAL

namespace ETC_MSG_C2S {
inline constexpr Number REQ_BUDDY_LIST{13};
inline constexpr Number REQ_BUDDY_ADD{14};
inline constexpr Number REQ_BUDDY_ALLOW{15};
inline constexpr Number REQ_BUDDY_CANCEL{16};
inline constexpr Number REQ_BUDDY_CHAT{17};
inline constexpr Number REQ_BUDDY_HELP{18};
inline constexpr Number REQ_BUDDY_CHAT_LIST{19};
inline constexpr Number REQ_BUDDY_USE{20};
inline constexpr Number REQ_BUDDY_LIST_DETAIL{24};
inline constexpr Number REQ_BUDDY_DATA_DETAIL{84};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_BUDDY_LIST{19};
inline constexpr Number RESULT_BUDDY_ADD{20};
inline constexpr Number RESULT_BUDDY_ADD_FROM{21};
inline constexpr Number RESULT_BUDDY_ALLOW_DENY{22};
inline constexpr Number RESULT_BUDDY_ALLOW_DENY_FROM{23};
inline constexpr Number RESULT_BUDDY_CANCEL{24};
inline constexpr Number RESULT_BUDDY_CANCEL_FROM{25};
inline constexpr Number RESULT_BUDDY_CHAT{26};
inline constexpr Number RESULT_BUDDY_HELP{27};
inline constexpr Number RESULT_BUDDY_CHAT_LIST{28};
inline constexpr Number RESULT_BUDDY_USE{29};
inline constexpr Number RESULT_BUDDY_LIST_DETAIL{34};
inline constexpr Number RESULT_BUDDY_DATA_DETAIL{104};
}  // namespace ETC_MSG_S2C

enum class BUDDY_STATUS : uint8_t { NONE, WAIT_ALLOW_OTHER, WAIT_ALLOW_ME, FRIENDED };

enum class BUDDY_REQ_RESULT : uint8_t {
    SUCCEED,
    FAILED_MAX_BUDDY_ME,
    FAILED_MAX_BUDDY,
    FAILED_ALREAY,
    FAILED_NO_ID,
    FAILED_UNKNOWN,
    FAILED_NO_BUDDY,
    FAILED_ALREADY_GIVE,
    FAILED_BUDDY_DONTWANT,
};

// Sent in Allow_ as well: 0 accepts.
enum class BUDDY_ALLOW_RESULT : uint8_t { ALLOW, DENY, FAILED };

enum class BUDDY_DATA_DETAIL_RESULT : uint8_t { SUCCEED, UNKNOWN };

enum class BUDDY_MESSAGE_STATUS : uint8_t { INDB, SENT, DELETED };

// One entry of the list. Status NONE says that it has gone.
struct BUDDY_DATA {
    Text<DEFINE_VAL::MAX_ID_LENGTH> UserID_{};
    Text<DEFINE_VAL::MAX_NAME_STRING> UserName_{};
    BUDDY_STATUS Status_{};
    // The relation's number; 0 names no buddy.
    uint8_t BuddyIndex_{};
    uint8_t UploadPic_{};
    int32_t FolderName_{};
};
ZELK_RECORD(BUDDY_DATA, 203, UserID_, UserName_, Status_, BuddyIndex_, UploadPic_, FolderName_);

// Where a buddy is. Index 0 marks a blank.
struct BUDDY_DETAIL_DATA {
    uint8_t BuddyIndex_{};
    uint8_t LoginStatus_{};
    // COUNT is the lobby.
    uint8_t GameType_{8};
    uint16_t TableIndex_{};
};
ZELK_RECORD(BUDDY_DETAIL_DATA, 5, BuddyIndex_, LoginStatus_, GameType_, TableIndex_);

// One line. In a reply the sender's index; 0 in a request and in a blank.
struct BUDDY_CHAT_DATA {
    uint8_t FromBuddyIndex_{};
    Text<DEFINE_VAL::BUDDY_CHAT_LENGTH> Message_{};

    bool operator==(const BUDDY_CHAT_DATA&) const = default;
};
ZELK_RECORD(BUDDY_CHAT_DATA, 103, FromBuddyIndex_, Message_);

// A buddy's profile.
struct BUDDY_DATA_DETAIL {
    uint8_t Level_{};
    int32_t CurEXP_{};
    uint8_t UploadPic_{};
    uint8_t NationCode_{};
    int32_t FolderName_{};
    int64_t CurChip_{};
    int64_t CurGem_{};
    int64_t CurToken_{};
    int64_t ZelkPoint_{};
    Text<DEFINE_VAL::MAX_ID_LENGTH> UserID_{};
};
ZELK_RECORD(BUDDY_DATA_DETAIL, 173, Level_, CurEXP_, UploadPic_, NationCode_, FolderName_, CurChip_, CurGem_, CurToken_,
            ZelkPoint_, UserID_);

struct CS_REQ_BUDDY_LIST : Request<Domain::Etc, ETC_MSG_C2S::REQ_BUDDY_LIST> {
    // 0 for the first page, else the entries held plus one.
    uint8_t FromSeq_{};
};
ZELK_RECORD(CS_REQ_BUDDY_LIST, 13, FromSeq_);

struct CS_REQ_BUDDY_ADD : Request<Domain::Etc, ETC_MSG_C2S::REQ_BUDDY_ADD> {
    Text<DEFINE_VAL::MAX_ID_LENGTH> UserID_{};
};
ZELK_RECORD(CS_REQ_BUDDY_ADD, 142, UserID_);

struct CS_REQ_BUDDY_ALLOW_DENY : Request<Domain::Etc, ETC_MSG_C2S::REQ_BUDDY_ALLOW> {
    uint8_t BuddyIndex_{};
    BUDDY_ALLOW_RESULT Allow_{};
};
ZELK_RECORD(CS_REQ_BUDDY_ALLOW_DENY, 14, BuddyIndex_, Allow_);

// Deletes a buddy, or withdraws the player's own request.
struct CS_REQ_BUDDY_CANCEL : Request<Domain::Etc, ETC_MSG_C2S::REQ_BUDDY_CANCEL> {
    uint8_t BuddyIndex_{};
};
ZELK_RECORD(CS_REQ_BUDDY_CANCEL, 13, BuddyIndex_);

struct CS_REQ_BUDDY_CHAT : Request<Domain::Etc, ETC_MSG_C2S::REQ_BUDDY_CHAT> {
    uint8_t ToBuddyIndex_{};
    BUDDY_CHAT_DATA Message_{};
};
ZELK_RECORD(CS_REQ_BUDDY_CHAT, 116, ToBuddyIndex_, Message_);

using CS_REQ_BUDDY_HELP = Request<Domain::Etc, ETC_MSG_C2S::REQ_BUDDY_HELP>;

// Always from 0: the server hands out the next page of waiting lines each time.
struct CS_REQ_BUDDY_CHAT_LIST : Request<Domain::Etc, ETC_MSG_C2S::REQ_BUDDY_CHAT_LIST> {
    uint8_t FromSeq_{};
};
ZELK_RECORD(CS_REQ_BUDDY_CHAT_LIST, 13, FromSeq_);

using CS_REQ_BUDDY_USE = Request<Domain::Etc, ETC_MSG_C2S::REQ_BUDDY_USE>;
using CS_REQ_BUDDY_LIST_DETAIL = Request<Domain::Etc, ETC_MSG_C2S::REQ_BUDDY_LIST_DETAIL>;

struct CS_REQ_BUDDY_DATA_DETAIL : Request<Domain::Etc, ETC_MSG_C2S::REQ_BUDDY_DATA_DETAIL> {
    uint8_t BuddyIndex_{};
};
ZELK_RECORD(CS_REQ_BUDDY_DATA_DETAIL, 13, BuddyIndex_);

// Count_ is the whole list on the server; IsFinish_ 1 on the last page.
struct SC_RST_BUDDY_LIST : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_BUDDY_LIST> {
    uint8_t IsFinish_{};
    uint8_t Count_{};
    std::array<BUDDY_DATA, DEFINE_VAL::BUDDY_LIST_SEND_COUNT> BuddyList_{};
};
ZELK_RECORD(SC_RST_BUDDY_LIST, 2042, IsFinish_, Count_, BuddyList_);

struct SC_RST_BUDDY_ADD : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_BUDDY_ADD> {
    BUDDY_REQ_RESULT Result_{};
    BUDDY_DATA BuddyData_{};
};
ZELK_RECORD(SC_RST_BUDDY_ADD, 214, Result_, BuddyData_);

// Somebody asks the player.
struct SC_RST_BUDDY_ADD_FROM : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_BUDDY_ADD_FROM> {
    BUDDY_DATA BuddyData_{};
};
ZELK_RECORD(SC_RST_BUDDY_ADD_FROM, 213, BuddyData_);

struct SC_RST_BUDDY_ALLOW_DENY : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_BUDDY_ALLOW_DENY> {
    BUDDY_ALLOW_RESULT Result_{};
    BUDDY_DATA BuddyData_{};
};
ZELK_RECORD(SC_RST_BUDDY_ALLOW_DENY, 214, Result_, BuddyData_);

// The other side answered the player's request.
struct SC_RST_BUDDY_ALLOW_DENY_FROM : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_BUDDY_ALLOW_DENY_FROM> {
    BUDDY_ALLOW_RESULT Result_{};
    BUDDY_DATA BuddyData_{};
};
ZELK_RECORD(SC_RST_BUDDY_ALLOW_DENY_FROM, 214, Result_, BuddyData_);

struct SC_RST_BUDDY_CANCEL : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_BUDDY_CANCEL> {
    BUDDY_REQ_RESULT Result_{};
    uint8_t BuddyIndex_{};
};
ZELK_RECORD(SC_RST_BUDDY_CANCEL, 12, Result_, BuddyIndex_);

// The other side deleted the player, or withdrew its request.
struct SC_RST_BUDDY_CANCEL_FROM : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_BUDDY_CANCEL_FROM> {
    uint8_t BuddyIndex_{};
};
ZELK_RECORD(SC_RST_BUDDY_CANCEL_FROM, 11, BuddyIndex_);

// A line from a buddy, as it is sent.
struct SC_RST_BUDDY_CHAT : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_BUDDY_CHAT> {
    BUDDY_CHAT_DATA Message_{};
};
ZELK_RECORD(SC_RST_BUDDY_CHAT, 113, Message_);

struct SC_RST_BUDDY_HELP : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_BUDDY_HELP> {
    BUDDY_REQ_RESULT Result_{};
    int64_t HelpChip_{};
    // The balance after it.
    int64_t CurChip_{};
};
ZELK_RECORD(SC_RST_BUDDY_HELP, 27, Result_, HelpChip_, CurChip_);

// LeftCount_ lines still wait after this page.
struct SC_RST_BUDDY_CHAT_LIST : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_BUDDY_CHAT_LIST> {
    uint8_t IsFinish_{};
    uint8_t LeftCount_{};
    std::array<BUDDY_CHAT_DATA, DEFINE_VAL::BUDDY_CHAT_LIST_MAX> MessageList_{};
};
ZELK_RECORD(SC_RST_BUDDY_CHAT_LIST, 1042, IsFinish_, LeftCount_, MessageList_);

struct SC_RST_BUDDY_USE : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_BUDDY_USE> {
    uint8_t IsUse_{};
    uint8_t TodayBuddyHelp_{};
    int32_t BonusPerOne_{};
};
ZELK_RECORD(SC_RST_BUDDY_USE, 16, IsUse_, TodayBuddyHelp_, BonusPerOne_);

struct SC_RST_BUDDY_LIST_DETAIL : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_BUDDY_LIST_DETAIL> {
    std::array<BUDDY_DETAIL_DATA, DEFINE_VAL::BUDDY_MAX> BuddyDetailList_{};
};
ZELK_RECORD(SC_RST_BUDDY_LIST_DETAIL, 160, BuddyDetailList_);

struct SC_RST_BUDDY_DATA_DETAIL : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_BUDDY_DATA_DETAIL> {
    BUDDY_DATA_DETAIL_RESULT Result_{};
    BUDDY_DATA_DETAIL BuddyDataDetail_{};
    FAMILY_REGI_INFO Family_Regi_Info_{};
};
ZELK_RECORD(SC_RST_BUDDY_DATA_DETAIL, 225, Result_, BuddyDataDetail_, Family_Regi_Info_);

namespace SendFunctions {

void ETC_Send_BuddyList(uint8_t FromSeq);
// Sends nothing for an id of 4 characters or fewer, the player's own, one outside the 16-bit range, or a full list.
void ETC_Send_BuddyAdd(std::string_view UserID);
void ETC_Send_BuddyAllowDeny(uint8_t BuddyIndex, BUDDY_ALLOW_RESULT Allow);
void ETC_Send_BuddyCancel(uint8_t BuddyIndex);
void ETC_Send_BuddyChat(uint8_t ToBuddyIndex, std::string_view Message);
void ETC_Send_BuddyHelp();
void ETC_Send_BuddyChatList();
void ETC_Send_BuddyUse();
void ETC_Send_BuddyListDetail();
void ETC_Send_BuddyDataDetail(uint8_t BuddyIndex);

}  // namespace SendFunctions
}  // namespace zelk
