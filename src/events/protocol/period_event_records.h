/*
 * Lays out the exchange on the wire: message numbers, packed records for each direction and the
 * functions that send the requests. SC_RST_PERIOD_EVENT brings the event's state, coupon count and
 * EventSeq_; a change request carries an EventSeq_ back, and its reply holds the issued number
 * with the current coupon and gem counts. Each struct has a ZELK_RECORD line naming its fields in
 * order with the total size, so a field, that line and the size must change together.
 */
#pragma once

// The period event: coupons that the server grants, turned into issued numbers for a draw.

#include <array>
#include <cstdint>

#include "net/route.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/shared_records.h"
#include "net/wire/text.h"

namespace zelk {

namespace ETC_MSG_C2S {
// Requests and replies are numbered apart: 1 is this request on the way out but
// RESULT_CHANGE_COUPON_TO_ISSUED on the way in. No fixed step links a pair either: 1 pairs with 0,
// and 11 with 15.
inline constexpr Number REQ_PERIOD_EVENT{1};
inline constexpr Number REQ_CHANGE_COUPON_TO_ISSUED{2};
inline constexpr Number REQ_MY_ISSUED_LIST{3};
inline constexpr Number REQ_MY_COUPON_COUNT{4};
inline constexpr Number REQ_PERIOD_EVENT_WIN_USER{11};
inline constexpr Number REQ_PERIOD_EVENT_FRONT_NUMBER_UPDATE{34};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_PERIOD_EVENT{0};
inline constexpr Number RESULT_CHANGE_COUPON_TO_ISSUED{1};
inline constexpr Number RESULT_MY_ISSUED_LIST{2};
inline constexpr Number ADD_PERIOD_EVENT_COUPON{3};
inline constexpr Number RESULT_MY_ISSUED_LIST_NONE{4};
inline constexpr Number RESULT_MY_COUPON_COUNT{5};
inline constexpr Number RESULT_PERIOD_EVENT_WIN_USER{15};
}  // namespace ETC_MSG_S2C

namespace DEFINE_VAL {
// Counted in characters, not bytes: such a text takes 514 bytes in the record sizes below, two a
// character and two more for its count.
inline constexpr int MAX_PERIOD_EVENT_URL = 256;
inline constexpr int PERIOD_EVENT_ISSUED_COUNT = 1000;
inline constexpr int PERIOD_EVENT_WINUSER_COUNT = 5;
}  // namespace DEFINE_VAL

enum class PERIOD_EVENT_STATE : uint8_t { NONE, RUNNING, FINISH_ISSUED, FINISH };
enum class PERIOD_EVENT_CHANGE_RESULT : uint8_t {
    // Success is 0 here, so a record that has only been default-built already reads as SUCCEED;
    // Result_ means something only once a reply has filled it.
    SUCCEED,
    FAILED_COUPON_COUNT,
    FAILED_MAX,
    FAILED_MAX_PER_ONE,
    FAILED_PERIOD,
    FAILED_GEM_COUNT
};
// Why the server changed the coupon count.
enum class PERIOD_COUPON_CHANGE_TYPE : uint8_t {
    NONE,
    USE_ISSUE,
    GET_BUY,
    GET_LEVELUP,
    GET_MISSION,
    GET_INVITE_FRIEND,
    GET_DAILY_CHECK,
    GET_ETC,
    COUNT
};
// Starts at 1, so a zeroed byte is none of these; the rest follow in order up to PRESENT_ADMIN at
// 5.
enum class PERIOD_EVENT_GIVE_TYPE : uint8_t {
    DAILY_EVENT = 1,
    GAME_COUNT,
    RECOMMEND_USER,
    RECOMMENDED_USER,
    PRESENT_ADMIN
};

using PeriodEventUrl = Text<DEFINE_VAL::MAX_PERIOD_EVENT_URL>;

struct SC_RST_PERIOD_EVENT : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_PERIOD_EVENT> {
    PERIOD_EVENT_STATE Result_{};
    int32_t CouponCount_{};
    int32_t NeedGemCount_{};
    PeriodEventUrl URL_Button_{};
    PeriodEventUrl URL_Main_{};
    PeriodEventUrl URL_Detail_{};
    int32_t Win_Number_{};  // below 1 while none is drawn
    int32_t EventSeq_{};
    uint8_t NotWinCount_{};
    REWARD_INFO WinReward_{};
};
// The size is 10 for the reply header, 9 up to NeedGemCount_, 3 x 514 for the three URLs, 9 up to
// NotWinCount_ and 11 for the reward.
ZELK_RECORD(SC_RST_PERIOD_EVENT, 1581, Result_, CouponCount_, NeedGemCount_, URL_Button_, URL_Main_, URL_Detail_,
            Win_Number_, EventSeq_, NotWinCount_, WinReward_);

struct SC_PERIOD_EVENT_CHANGE_TO_ISSUED : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_CHANGE_COUPON_TO_ISSUED> {
    PERIOD_EVENT_CHANGE_RESULT Result_{};
    int32_t IssuedNumber_{};
    int32_t CurCouponCount_{};
    int64_t CurGemCount_{};
};
ZELK_RECORD(SC_PERIOD_EVENT_CHANGE_TO_ISSUED, 27, Result_, IssuedNumber_, CurCouponCount_, CurGemCount_);

struct SC_PERIOD_EVENT_ISSUED_LIST : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_MY_ISSUED_LIST> {
    int32_t IssuedCount_{};
    std::array<int32_t, DEFINE_VAL::PERIOD_EVENT_ISSUED_COUNT> IssuedList_{};
};
// The array travels whole, whatever IssuedCount_ says: 10 + 4 + 1000 x 4 = 4014.
ZELK_RECORD(SC_PERIOD_EVENT_ISSUED_LIST, 4014, IssuedCount_, IssuedList_);

using SC_PERIOD_EVENT_ISSUED_LIST_NONE = Reply<Domain::Etc, ETC_MSG_S2C::RESULT_MY_ISSUED_LIST_NONE>;

struct SC_GET_PERIOD_EVENT_COUPON : Reply<Domain::Etc, ETC_MSG_S2C::ADD_PERIOD_EVENT_COUPON> {
    int32_t GetCount_{};
    int32_t CurCount_{};
};
ZELK_RECORD(SC_GET_PERIOD_EVENT_COUPON, 18, GetCount_, CurCount_);

struct SC_RST_MY_COUPON_COUNT : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_MY_COUPON_COUNT> {
    int32_t CurCount_{};
};
ZELK_RECORD(SC_RST_MY_COUPON_COUNT, 14, CurCount_);

// One winner of the draw.
struct PERIOD_EVENT_WIN_DATA {
    int32_t Seq_{};
    Text<32> UserID_{};
    PeriodEventUrl URL_Small_{};
    PeriodEventUrl URL_Detail_{};
};
ZELK_RECORD(PERIOD_EVENT_WIN_DATA, 1098, Seq_, UserID_, URL_Small_, URL_Detail_);

struct SC_RST_PERIOD_EVENT_WIN_USER_LIST : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_PERIOD_EVENT_WIN_USER> {
    uint8_t Count_{};
    std::array<PERIOD_EVENT_WIN_DATA, DEFINE_VAL::PERIOD_EVENT_WINUSER_COUNT> WinUserList_{};
};
// All five winner slots travel whatever Count_ says: 10 + 1 + 5 x 1098 = 5501.
ZELK_RECORD(SC_RST_PERIOD_EVENT_WIN_USER_LIST, 5501, Count_, WinUserList_);

using CS_REQ_PERIOD_EVENT = Request<Domain::Etc, ETC_MSG_C2S::REQ_PERIOD_EVENT>;
using CS_REQ_MY_ISSUED_LIST = Request<Domain::Etc, ETC_MSG_C2S::REQ_MY_ISSUED_LIST>;
using CS_REQ_MY_COUPON_COUNT = Request<Domain::Etc, ETC_MSG_C2S::REQ_MY_COUPON_COUNT>;

struct CS_REQ_CHANGE_COUPON_TO_ISSUED : Request<Domain::Etc, ETC_MSG_C2S::REQ_CHANGE_COUPON_TO_ISSUED> {
    int32_t EventSeq_{};
};
ZELK_RECORD(CS_REQ_CHANGE_COUPON_TO_ISSUED, 16, EventSeq_);

struct CS_REQ_PERIOD_EVENT_WIN_USER_LIST : Request<Domain::Etc, ETC_MSG_C2S::REQ_PERIOD_EVENT_WIN_USER> {
    int32_t Seq_{};
};
ZELK_RECORD(CS_REQ_PERIOD_EVENT_WIN_USER_LIST, 16, Seq_);

struct CS_REQ_PERIOD_EVENT_FRONT_NUMBER_UPDATE
    : Request<Domain::Etc, ETC_MSG_C2S::REQ_PERIOD_EVENT_FRONT_NUMBER_UPDATE> {
    uint8_t FrontNumber_{};
};
ZELK_RECORD(CS_REQ_PERIOD_EVENT_FRONT_NUMBER_UPDATE, 13, FrontNumber_);

namespace SendFunctions {
void ETC_Send_Period_Event();
void ETC_Send_ChangeCouponToIssued(int eventSeq);
void ETC_Send_MyIssuedList();
void ETC_Send_MyCouponCount();
// The parameter is an int, but FrontNumber_ is one byte in the request, so only 0 to 255 can reach
// the server unchanged.
void ETC_Send_EventFrontNumberUpdate(int FrontNumber);
}  // namespace SendFunctions

RouteTable periodEventRoutes();

}  // namespace zelk
