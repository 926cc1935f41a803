#pragma once

// The rankings' records: the gold and daily rankings by pages of ten, the days that have a ranking, the hall-of-fame
// ranking and the daily ranking's bonus rate.

#include <array>

#include "net/wire/define_val.h"
#include "net/wire/packet.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
inline constexpr Number REQ_RANK_GOLD{2};
inline constexpr Number REQ_RANK_DAILY_LIST{3};
inline constexpr Number REQ_RANK_DAILY{4};
inline constexpr Number REQ_RANK_HOF{5};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_RANK_GOLD{2};
inline constexpr Number RESULT_RANK_DAILY_LIST{3};
inline constexpr Number RESULT_RANK_DAILY{4};
inline constexpr Number RESULT_RANK_HOF{5};
}  // namespace LOBBY_MSG_S2C

namespace ETC_MSG_C2S {
inline constexpr Number REQ_RANK_BONUS_RATE{97};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_RANK_BONUS_RATE{117};
}  // namespace ETC_MSG_S2C

// Rows in every ranking reply; a row of rank 0 is empty.
inline constexpr int RANK_SEND_COUNT = 10;
// The day key in the replies: "2021-01-13" within 12 characters.
inline constexpr int MAX_DATE_STRING_LENGTH = 12;
// The day key of the daily request is wider.
inline constexpr int RANK_DAILY_REQUEST_DAY_LENGTH = 32;

// Which ranking a row or a window shows.
enum class RankType : uint8_t { GOLD_RANK = 0, DAILY_RANK = 1, HONOR_RANK = 2 };

// How a request to the node server's ranking pages.
enum class NODE_E_REQ_METHOD : int32_t { ERM_NONE = 0, ERM_BY_RANK_UP = 1, ERM_BY_RANK_DOWN = 2 };

// One ranked player.
struct RANK_DATA {
    uint16_t Rank_{};  // 1 is first; 0 marks an empty slot
    int64_t Chip_{};   // the day's winnings, the chips held or the hall-of-fame points
    Text<DEFINE_VAL::MAX_ID_LENGTH> UserID_{};
    Text<DEFINE_VAL::MAX_NAME_STRING> UserName_{};
    uint8_t PicUpload_{};  // the picture code
    uint16_t NationCode_{};
    int32_t FolderName_{};
    int32_t WinCount_{};
    int32_t LoseCount_{};
    int64_t Prize_{};  // 0 or less: no prize
};
ZELK_RECORD(RANK_DATA, 229, Rank_, Chip_, UserID_, UserName_, PicUpload_, NationCode_, FolderName_, WinCount_,
            LoseCount_, Prize_);

// One day that has a daily ranking.
struct RANK_DAY {
    Text<MAX_DATE_STRING_LENGTH> Day_{};
};
ZELK_RECORD(RANK_DAY, 26, Day_);

using RankPage = std::array<RANK_DATA, RANK_SEND_COUNT>;

struct CS_RANK_GOLD : Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_RANK_GOLD> {
    int32_t FromRank_{};
};
ZELK_RECORD(CS_RANK_GOLD, 16, FromRank_);

using CS_REQ_RANK_DAILY_LIST = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_RANK_DAILY_LIST>;

struct CS_RANK_DAILY : Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_RANK_DAILY> {
    Text<RANK_DAILY_REQUEST_DAY_LENGTH> Day_{};
    int32_t FromRank_{};
};
ZELK_RECORD(CS_RANK_DAILY, 82, Day_, FromRank_);

struct CS_RANK_HOF : Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_RANK_HOF> {
    int32_t FromSeq_{};
};
ZELK_RECORD(CS_RANK_HOF, 16, FromSeq_);

using CS_REQ_RANK_BONUS_RATE = Request<Domain::Etc, ETC_MSG_C2S::REQ_RANK_BONUS_RATE>;

struct SC_RST_RANK_GOLD : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_RANK_GOLD> {
    int32_t From_{};
    RankPage RankData_{};
};
ZELK_RECORD(SC_RST_RANK_GOLD, 2304, From_, RankData_);

struct SC_RST_RANK_DAY_LIST : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_RANK_DAILY_LIST> {
    uint8_t Count_{};  // the days in use
    std::array<RANK_DAY, RANK_SEND_COUNT> DayList_{};
};
ZELK_RECORD(SC_RST_RANK_DAY_LIST, 271, Count_, DayList_);

struct SC_RST_RANK_DAILY : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_RANK_DAILY> {
    int32_t From_{};
    RankPage RankData_{};
    Text<MAX_DATE_STRING_LENGTH> Date_{};  // the day of the rows
};
ZELK_RECORD(SC_RST_RANK_DAILY, 2330, From_, RankData_, Date_);

struct SC_RST_RANK_HOF : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_RANK_HOF> {
    int32_t FromSeq_{};
    RankPage RankData_{};
};
ZELK_RECORD(SC_RST_RANK_HOF, 2304, FromSeq_, RankData_);

struct SC_RST_RANK_BONUS_RATE : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_RANK_BONUS_RATE> {
    uint8_t IsUse_{};
    int32_t Rate_{};  // percent of the daily ranking's prizes
};
ZELK_RECORD(SC_RST_RANK_BONUS_RATE, 15, IsUse_, Rate_);

}  // namespace zelk
