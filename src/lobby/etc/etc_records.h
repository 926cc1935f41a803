/*
 * Lays out the small messages exchanged with the server: their numbers, the records that carry
 * them, and requests that have no fields of their own. Each reply binds its domain and number
 * through its Reply base, and the ZELK_RECORD line after it lists the fields in order, with the
 * size in bytes where one is given. A change to a field, an array length or a Text length
 * therefore has to be matched in that size and by the server. Lists travel as a count beside a
 * fixed array and are read through entries().
 */
#pragma once

// The small results that Manager_ETC handles or keeps.

#include <algorithm>
#include <span>

#include "foundation/enums/declarations.h"
#include "net/wire/message_id.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_TAPJOY_USE_POINT{20};
}  // namespace LOBBY_MSG_S2C

namespace ETC_MSG_C2S {
// A request and its reply do not share a number: REQ_RECOMMEND_GAME is 77 and
// RESULT_RECOMMEND_GAME is 97.
inline constexpr Number REQ_NEW_USER_EVENT{30};
inline constexpr Number REQ_SEND_PRESENT_INFO{74};
inline constexpr Number REQ_RANKING_INIT_TIME{75};
inline constexpr Number REQ_CS_MAIL_TYPE{76};
inline constexpr Number REQ_RECOMMEND_GAME{77};
inline constexpr Number REQ_EVENT_PAGE_INFO{83};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RECEIVE_BONUS{38};
inline constexpr Number RESULT_NEW_USER_EVENT{41};
inline constexpr Number RESULT_BUY_FINISH{43};
inline constexpr Number RESULT_PERIOD_EVENT_FRONT_NUMBER{44};
inline constexpr Number RESULT_PERIOD_EVENT_FRONT_NUMBER_UPDATE{45};
inline constexpr Number RESULT_BUY_ITEM{47};
inline constexpr Number RESULT_CHANGE_GOODS{70};
inline constexpr Number RESULT_CHANGE_GOODS_INFO{80};
inline constexpr Number NOTIFY_HIGH_SCORE{90};
inline constexpr Number RESULT_SEND_PRESENT_INFO{94};
inline constexpr Number RESULT_RANKING_INIT_TIME{95};
inline constexpr Number RESULT_CS_MAIL_TYPE{96};
inline constexpr Number RESULT_RECOMMEND_GAME{97};
inline constexpr Number RESULT_ADVERTISEMENT_REWARD{98};
inline constexpr Number RESULT_FACEBOOK_FRIENDS{99};
inline constexpr Number RESULT_FACEBOOK_INVITE_CHECK{100};
inline constexpr Number RESULT_EVENT_PAGE_INFO{103};
}  // namespace ETC_MSG_S2C

namespace DEFINE_VAL {
// These lengths set the size of the records below. A Text of length N takes 2 * N + 2 bytes there,
// so the title's 64 comes to 130.
inline constexpr int EVENT_PAGE_MAX_COUNT = 10;
inline constexpr int EVENT_PAGE_TITLE_LENGTH = 64;
inline constexpr int EVENT_PAGE_IMAGE_URL_LENGTH = 128;
inline constexpr int EVENT_PAGE_FOLDER_LENGTH = 32;
inline constexpr int RECOMMEND_GAME_COUNT = 10;
inline constexpr int RECOMMEND_GAME_IMAGE_LENGTH = 128;
inline constexpr int RECOMMEND_GAME_URL_LENGTH = 128;
inline constexpr int RECOMMEND_GAME_NAME_LENGTH = 32;
}  // namespace DEFINE_VAL

// Rewards and purchases. A Result_ of 0 is success.

struct SC_RST_ADVERTISEMENT_REWARD : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_ADVERTISEMENT_REWARD> {
    uint8_t Result_{};
    REWARD_TYPE RewardType_{};
    int64_t Get_Reward_{};
    int64_t Cur_Value_{};  // the balance, or the count of tickets, after it
};
// 28 is 10 bytes ahead of the fields, then 1 + 1 + 8 + 8 without padding. In the same way
// SC_RST_BUY_FINISH_NEW, with its single byte, is 11.
ZELK_RECORD(SC_RST_ADVERTISEMENT_REWARD, 28, Result_, RewardType_, Get_Reward_, Cur_Value_);

// What was earned on the offer wall.
struct SC_RST_TAPJOY_USE_POINT : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_TAPJOY_USE_POINT> {
    uint8_t Result_{};
    int64_t GetChip_{};
    // The chip balance after the gain; it replaces the stored one and is not added to it.
    int64_t ResultChip_{};
};
ZELK_RECORD_FIELDS(SC_RST_TAPJOY_USE_POINT, Result_, GetChip_, ResultChip_);

struct SC_RECEIVE_BONUS : Reply<Domain::Etc, ETC_MSG_S2C::RECEIVE_BONUS> {
    uint8_t Reason_{};  // 0: no bonus at all
    BONUS_DATA Data_{};
};
ZELK_RECORD(SC_RECEIVE_BONUS, 28, Reason_, Data_);

struct SC_RST_BUY_ITEM : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_BUY_ITEM> {
    uint8_t Result_{};
    REWARD_TYPE NeedValueType_{};
    int64_t UseValue_{};
    // The balance left of NeedValueType_, which replaces the stored one unless that type is
    // COUPON_1.
    int64_t ResultValue_{};
};
ZELK_RECORD(SC_RST_BUY_ITEM, 28, Result_, NeedValueType_, UseValue_, ResultValue_);

struct SC_RST_BUY_FINISH_NEW : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_BUY_FINISH> {
    uint8_t Result_{};
};
ZELK_RECORD(SC_RST_BUY_FINISH_NEW, 11, Result_);

// The values are the bytes of the reply, so their order is fixed. SUCCEED is 0, which is also what
// a default record holds.
enum class CHANGE_GOOD_RESULT : uint8_t { SUCCEED, NOT_ENOUGH, NOT_PERIOD, NOT_DIFFER };

struct SC_RST_CHANGE_GOODS : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_CHANGE_GOODS> {
    CHANGE_GOOD_RESULT Result_{};
    REWARD_TYPE OutType_{};
    int64_t OutValue_{};
    // These three are the balances after the exchange, and all of them overwrite the stored ones,
    // whichever kinds took part.
    int64_t CurGem_{};
    int64_t CurChip_{};
    int64_t CurChip2_{};
};
ZELK_RECORD(SC_RST_CHANGE_GOODS, 44, Result_, OutType_, OutValue_, CurGem_, CurChip_, CurChip2_);

struct SC_RST_FACEBOOK_INVITE_CHECK : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_FACEBOOK_INVITE_CHECK> {
    uint8_t Result_{};
    REWARD_TYPE RewardType_{};
    int64_t Get_Reward_{};
};
ZELK_RECORD(SC_RST_FACEBOOK_INVITE_CHECK, 20, Result_, RewardType_, Get_Reward_);

// Sent as a byte, so a new kind belongs just before COUNT, where it leaves the other values as
// they are.
enum class HIGH_SCORE_TYPE : uint8_t {
    NONE,
    RANDOM_BOX,
    LIMIT_RANDOM_BOX,
    LADDER,
    TABLE_GAME,
    SLOT,
    JACKPOT_RANDOM_BOX,
    LUCKY_TICKET,
    COUNT,
};

// Somebody's big win, for the ticker.
struct SC_NOTIFY_HIGH_SCORE : Reply<Domain::Etc, ETC_MSG_S2C::NOTIFY_HIGH_SCORE> {
    Text<DEFINE_VAL::MAX_NAME_STRING> UserName_{};
    HIGH_SCORE_TYPE High_Score_Type_{};
    GAME_TYPE Game_Type_{};
    REWARD_INFO RewardInfo_{};
    // Goes into the ticker's text for LIMIT_RANDOM_BOX only.
    int64_t SubInfo_{};
};
ZELK_RECORD(SC_NOTIFY_HIGH_SCORE, 97, UserName_, High_Score_Type_, Game_Type_, RewardInfo_, SubInfo_);

// Information that is kept for other windows.

struct SC_RST_NEW_USER_EVENT : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_NEW_USER_EVENT> {
    uint8_t Result_{};  // 1 while it runs
    uint8_t Muilti_{};
    uint8_t GiveDay_{};
    int64_t LeftSec_{};
};
ZELK_RECORD(SC_RST_NEW_USER_EVENT, 21, Result_, Muilti_, GiveDay_, LeftSec_);

struct SC_RST_PERIOD_EVENT_FRONT_NUMBER : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_PERIOD_EVENT_FRONT_NUMBER> {
    uint8_t FrontNumber_{};
};
ZELK_RECORD(SC_RST_PERIOD_EVENT_FRONT_NUMBER, 11, FrontNumber_);

enum class PERIOD_EVENT_FRONT_NUMBER_CHANGE_RESULT : uint8_t { SUCCEED, FAILED_PERIOD, FAILED_WRONG_NUMBER };

struct SC_RST_PERIOD_EVENT_FRONT_NUMBER_UPDATE
    : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_PERIOD_EVENT_FRONT_NUMBER_UPDATE> {
    PERIOD_EVENT_FRONT_NUMBER_CHANGE_RESULT Result_{};
    // Taken only when Result_ is SUCCEED; after a refusal the old number stays.
    uint8_t FrontNumber_{};
};
ZELK_RECORD(SC_RST_PERIOD_EVENT_FRONT_NUMBER_UPDATE, 12, Result_, FrontNumber_);

struct SC_RST_CHANGE_GOODS_INFO : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_CHANGE_GOODS_INFO> {
    uint8_t Result_{};
    int32_t ChipToGem_{};
    int32_t ChipToToken_{};
    int32_t TokenToGem_{};
    int32_t MaxChangeCount_{};
    int32_t GemToChip_{};
    int32_t GemToToken_{};
};
ZELK_RECORD(SC_RST_CHANGE_GOODS_INFO, 35, Result_, ChipToGem_, ChipToToken_, TokenToGem_, MaxChangeCount_, GemToChip_,
            GemToToken_);

enum class SEND_PRESENT_INFO_RESULT : uint8_t { NONE, USE };

struct SC_RST_SEND_PRESENT_INFO : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_SEND_PRESENT_INFO> {
    SEND_PRESENT_INFO_RESULT Result_{};
    int64_t MinValue_{};
    int64_t UnitValue_{};
    int32_t FeeRate_{};
};
ZELK_RECORD(SC_RST_SEND_PRESENT_INFO, 31, Result_, MinValue_, UnitValue_, FeeRate_);

struct SC_RST_RANKING_INIT_TIME : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_RANKING_INIT_TIME> {
    uint8_t Result_{};  // 0: there is no time to show
    uint8_t Hour_{};
    uint8_t Min_{};
};
ZELK_RECORD(SC_RST_RANKING_INIT_TIME, 13, Result_, Hour_, Min_);

// How a player reaches the operators.
enum class CS_MAIL_TYPE : uint8_t { NONE, EMAIL, DIRECT };

struct SC_RST_CS_MAIL : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_CS_MAIL_TYPE> {
    // Despite its name this is not a flag: it holds which of the three CS_MAIL_TYPE values
    // applies.
    CS_MAIL_TYPE IsUse_{};
    Text<256> Email_{};
};
ZELK_RECORD(SC_RST_CS_MAIL, 525, IsUse_, Email_);

struct SC_RST_FACEBOOK_FRIENDS : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_FACEBOOK_FRIENDS> {
    uint8_t IsUse_{};
    int64_t Reserved_{};
};
ZELK_RECORD(SC_RST_FACEBOOK_FRIENDS, 19, IsUse_, Reserved_);

struct RECOMMEND_GAME_DATA {
    uint8_t IsUse_{};
    Text<DEFINE_VAL::RECOMMEND_GAME_IMAGE_LENGTH> Image_Url_{};
    Text<DEFINE_VAL::RECOMMEND_GAME_URL_LENGTH> Get_Url_{};
    Text<DEFINE_VAL::RECOMMEND_GAME_NAME_LENGTH> GameName_{};
    Text<32> BundleID_{};  // empty for one that is only a web page
};
// 1 for IsUse_, 258 for each of the two addresses and 66 for each of the two short texts make 649.
// The 10 bytes of a reply are not in it, as this is a part of one.
ZELK_RECORD(RECOMMEND_GAME_DATA, 649, IsUse_, Image_Url_, Get_Url_, GameName_, BundleID_);

struct SC_RST_RECOMMEND_GAME : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_RECOMMEND_GAME> {
    // The sender's figure, which as a byte can be larger than the array; read the list through
    // entries().
    uint8_t Count_{};
    std::array<RECOMMEND_GAME_DATA, DEFINE_VAL::RECOMMEND_GAME_COUNT> GameList_{};

    // The span points into this record and ends at the smaller of Count_ and 10: a Count_ of 12
    // gives ten entries, 0 gives none. It must not outlive the record, and assigning a new reply
    // to the record changes what it shows.
    auto entries() const { return std::span(GameList_).first(std::min<size_t>(Count_, GameList_.size())); }
};
// 10 + 1 + 10 * 649 = 6501: all ten slots are counted in, however few are filled.
ZELK_RECORD(SC_RST_RECOMMEND_GAME, 6501, Count_, GameList_);

struct EVENT_PAGE_DATA {
    // The key by which Manager_ETC::GetEventPageData finds a page.
    int32_t NoticeSeq_{};
    Text<DEFINE_VAL::EVENT_PAGE_TITLE_LENGTH> Title_{};
    Text<DEFINE_VAL::EVENT_PAGE_IMAGE_URL_LENGTH> Link_Url_{};
    uint8_t LinkType_{};
    uint8_t PanelIndex_{};
};
ZELK_RECORD(EVENT_PAGE_DATA, 394, NoticeSeq_, Title_, Link_Url_, LinkType_, PanelIndex_);

struct SC_RST_EVENT_PAGE : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_EVENT_PAGE_INFO> {
    uint8_t Count_{};
    Text<DEFINE_VAL::EVENT_PAGE_FOLDER_LENGTH> FolderName_{};
    std::array<EVENT_PAGE_DATA, DEFINE_VAL::EVENT_PAGE_MAX_COUNT> Data_{};

    // Limits Count_ as the recommended games do, so a lookup cannot run past the ten slots.
    auto entries() const { return std::span(Data_).first(std::min<size_t>(Count_, Data_.size())); }
};
// 10 + 1 + 66 + 10 * 394 = 4017, with FolderName_ once for the whole list.
ZELK_RECORD(SC_RST_EVENT_PAGE, 4017, Count_, FolderName_, Data_);

using CS_REQ_NEW_USER_EVENT = Request<Domain::Etc, ETC_MSG_C2S::REQ_NEW_USER_EVENT>;
using CS_REQ_SEND_PRESENT_INFO = Request<Domain::Etc, ETC_MSG_C2S::REQ_SEND_PRESENT_INFO>;
using CS_REQ_RANKING_INIT_TIME = Request<Domain::Etc, ETC_MSG_C2S::REQ_RANKING_INIT_TIME>;
using CS_REQ_CS_MAIL_TYPE = Request<Domain::Etc, ETC_MSG_C2S::REQ_CS_MAIL_TYPE>;
using CS_REQ_RECOMMEND_GAME = Request<Domain::Etc, ETC_MSG_C2S::REQ_RECOMMEND_GAME>;
using CS_REQ_EVENT_PAGE_INFO = Request<Domain::Etc, ETC_MSG_C2S::REQ_EVENT_PAGE_INFO>;

namespace SendFunctions {
// None of these waits: each sends a request without fields, and a reply is handled when the routes
// deliver it.
void ETC_Send_NewSerEvent();
void ETC_Send_Present_Info();
void ETC_Send_Ranking_Init_Time();
void ETC_Send_Mail_Type();
void ETC_Send_Recommend_Game();
void ETC_Send_Event_Page_Info();
}  // namespace SendFunctions

}  // namespace zelk
