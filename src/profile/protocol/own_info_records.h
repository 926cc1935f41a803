/*
 * Lays out the messages about the own account: short requests that carry a flag or nothing, and
 * the replies with balances, membership, marks and per-game settings. A record's number is its
 * size in bytes, header included and without padding: 12 bytes of header for a request, 10 for a
 * reply. The field list beside it names the fields in the order of the struct, so a new or resized
 * field has to change the struct, the list and the size together.
 */
#pragma once

// What the server tells a player about the own account after the login.
#include "foundation/enums/login_type.h"
#include "foundation/enums/membership_type.h"
#include "net/wire/define_val.h"
#include "net/wire/packet.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
// Numbers are counted apart for each domain and direction, so 6 can be both the request and its
// reply.
inline constexpr Number REQ_MYINFO{6};
inline constexpr Number REQ_INFO_STEP_1{28};
inline constexpr Number REQ_MY_INFO_ETC{54};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_MYINFO{6};
inline constexpr Number RESULT_REVIEW_AD{23};
inline constexpr Number RESULT_REVIEW_BONUS{24};
inline constexpr Number RESULT_MY_INFO_ETC{73};
inline constexpr Number RESULT_MYINFO_2{79};
inline constexpr Number BET_TYPE_FOR_GAMES{80};
inline constexpr Number MY_MARK{94};
}  // namespace LOBBY_MSG_S2C

namespace ETC_MSG_C2S {
// A reply's number need not match its request's: 114 is answered by 133.
inline constexpr Number REQ_CHANGE_TABLE_INSIDE_INFO{114};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_CHANGE_TABLE_INSIDE_INFO{133};
}  // namespace ETC_MSG_S2C

// Req_MyInfo sends it with `Req_` left at 0. The size is the header's 12 bytes and this one.
struct CS_REQ_MYINFO : Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_MYINFO> {
    uint8_t Req_{};
};
ZELK_RECORD(CS_REQ_MYINFO, 13, Req_);

// Asks for the first batch of information, which ends with the item list.
using CS_REQ_INFO_STEP_1 = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_INFO_STEP_1>;
using CS_REQ_MY_INFO_ETC = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_MY_INFO_ETC>;
using CS_REQ_CHANGE_TABLE_INSIDE_INFO = Request<Domain::Etc, ETC_MSG_C2S::REQ_CHANGE_TABLE_INSIDE_INFO>;

// The main account record. Its 180 bytes are 10 of header, 66 for the name and 104 for the numbers
// after it. Widths differ from those in other records: the experience is 32 bits here but 64 in
// USER_DETAIL_INFO, and the nation is 32 bits here but 8 in SC_RST_USER_INFO, so a copy between
// them can narrow a value.
struct SC_RST_MYINFO : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_MYINFO> {
    Text<DEFINE_VAL::MAX_NAME_STRING> Name_{};
    int32_t NationCode_{};
    int32_t Level_{};
    int32_t Exp_{};
    int32_t MaxExp_{};
    int64_t Gold_{};  // gems
    int64_t Chip_{};
    int64_t WinCount_{};
    int64_t LoseCount_{};
    uint8_t PhotoUpload_{};
    int32_t Rank_YesterDay_{};  // despite its name, the coupon count
    int32_t Free_Spin_Count_{};
    int32_t RankPoint_Season_{};
    int32_t FolderName_{};
    uint8_t DailyBonus_{};
    uint8_t ReviewBonus_{};
    int64_t LevelUpBonus_{};
    LOGIN_TYPE UserType_{};
    int32_t BuyCount_{};
    int64_t AuthUnixTime_{};
    int64_t WinChip_Daily_{};
    int64_t MaxLoseChip_Daily_{};
};
ZELK_RECORD(SC_RST_MYINFO, 180, Name_, NationCode_, Level_, Exp_, MaxExp_, Gold_, Chip_, WinCount_, LoseCount_,
            PhotoUpload_, Rank_YesterDay_, Free_Spin_Count_, RankPoint_Season_, FolderName_, DailyBonus_, ReviewBonus_,
            LevelUpBonus_, UserType_, BuyCount_, AuthUnixTime_, WinChip_Daily_, MaxLoseChip_Daily_);

// Further balances and the login count, in a message of their own: 10 bytes of header, two values
// of 8 and one of 4 make 30.
struct SC_RST_MYINFO_2 : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_MYINFO_2> {
    int64_t ZelkPoint_{};
    int64_t Chip2_{};
    int32_t LoginCount_{};
};
ZELK_RECORD(SC_RST_MYINFO_2, 30, ZelkPoint_, Chip2_, LoginCount_);

struct SC_RST_MY_INFO_ETC : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_MY_INFO_ETC> {
    // One byte on the wire, as the size of 48 shows: 10 + 1 + 5 + 4 * 4 + 2 * 8.
    MEMBERSHIP_TYPE MemberShip_{};
    // The server's own; the client reads them and lets them be.
    uint8_t ETC_1_{};
    uint8_t ETC_2_{};
    uint8_t ETC_3_{};
    uint8_t ETC_4_{};
    uint8_t ETC_5_{};
    // Starts at byte 16, after the header, the membership and the five single bytes. Dropping one
    // of those, though the client has no use for them, would shift this value.
    int32_t MemberShip_Left_Sec_{};
    int32_t ETC_INT32_2_{};
    int32_t ETC_INT32_3_{};
    int32_t ETC_INT32_4_{};
    int64_t ETC_INT64_1_{};
    int64_t ETC_INT64_2_{};
};
ZELK_RECORD(SC_RST_MY_INFO_ETC, 48, MemberShip_, ETC_1_, ETC_2_, ETC_3_, ETC_4_, ETC_5_, MemberShip_Left_Sec_,
            ETC_INT32_2_, ETC_INT32_3_, ETC_INT32_4_, ETC_INT64_1_, ETC_INT64_2_);

struct SC_MY_MARK : Reply<Domain::Lobby, LOBBY_MSG_S2C::MY_MARK> {
    // Ten single bytes, the same count as `Marks_` in USER_DETAIL_INFO.
    std::array<uint8_t, 10> Marks_{};
};
ZELK_RECORD(SC_MY_MARK, 20, Marks_);

// The REWARD_TYPE that each GAME_TYPE is played for.
struct SC_BET_TYPE_FOR_GAME : Reply<Domain::Lobby, LOBBY_MSG_S2C::BET_TYPE_FOR_GAMES> {
    // Room for 20 games, while `IsAble_` below has 15 places and the results in
    // SC_RST_USER_DATA_DETAIL have 7. A GAME_TYPE that is valid for one array can lie past the end
    // of another, so check it against the array in hand.
    std::array<uint8_t, 20> BetTypes_{};
};
ZELK_RECORD(SC_BET_TYPE_FOR_GAME, 30, BetTypes_);

struct SC_RST_REVIEW_AD_INFO : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_REVIEW_AD> {
    uint8_t ReviewOn_{};
    uint8_t ReviewOn_IOS_{};
    uint8_t ADOn_{};
    int64_t ReviewReward_{};
    int64_t DirectReward_{};
    uint8_t Direct_Term_Min_{};
    // Part of the 37 bytes even though it carries no named value; a new field would have to take
    // its room from here to keep the size.
    std::array<uint8_t, 7> Reserved_{};
};
ZELK_RECORD(SC_RST_REVIEW_AD_INFO, 37, ReviewOn_, ReviewOn_IOS_, ADOn_, ReviewReward_, DirectReward_, Direct_Term_Min_,
            Reserved_);

// The answer to CS_REQ_REVIEW_BONUS. `Result_` is 0 when the bonus is granted.
struct SC_RST_REVIEW_BONUS : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_REVIEW_BONUS> {
    uint8_t Result_{};
    int64_t BonusChip_{};
    int64_t ResultChip_{};
};
ZELK_RECORD(SC_RST_REVIEW_BONUS, 27, Result_, BonusChip_, ResultChip_);

// By GAME_TYPE: 1 where a seated player may change tables.
struct SC_RST_CHANGE_TABLE_INSIDE_INFO : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_CHANGE_TABLE_INSIDE_INFO> {
    std::array<uint8_t, 15> IsAble_{};
};
ZELK_RECORD(SC_RST_CHANGE_TABLE_INSIDE_INFO, 25, IsAble_);

}  // namespace zelk
