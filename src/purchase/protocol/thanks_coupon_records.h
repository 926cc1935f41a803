#pragma once

// Thanks coupons: the switch and the uses left, a coupon pushed into the book, a number checked, a coupon used.

#include <array>
#include <cstdint>

#include "foundation/enums/declarations.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/packet.h"
#include "net/wire/shared_records.h"

namespace zelk {

// The result of a use, and the status of a checked number.
enum class THANKS_COUPON_USE_RESULT : uint8_t { SUCCEED, NO_COUPON, ALREADY_USE, NOT_ALLOW, COUPON_USEABLE_COUNT };

namespace DEFINE_VAL {
inline constexpr int THANKS_COUPON_MAX_COUNT = 1;
inline constexpr int THANKS_COUPON_NUMBER_MAX_LEN = 20;
}  // namespace DEFINE_VAL

namespace ETC_MSG_C2S {
inline constexpr Number REQ_THANKS_COUPON_INFO{58};
inline constexpr Number REQ_THANKS_COUPON_USE{59};
inline constexpr Number REQ_THANKS_COUPON_CHECK{65};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_THANKS_COUPON_INFO{75};
inline constexpr Number RESULT_THANKS_COUPON_USE{76};
inline constexpr Number THANKS_COUPON_ADD{77};
inline constexpr Number RESULT_THANKS_COUPON_CHECK{83};
inline constexpr Number CHANGE_THANKS_COUPON_USE_COUNT{84};
}  // namespace ETC_MSG_S2C

// A coupon and its reward. A RewardType_ of 0 is no coupon.
struct THANKS_COUPON_DATA {
    REWARD_TYPE RewardType_{};
    uint8_t SubInfo_{};  // for a card, the card's number
    uint8_t SubRewardType_{};
    int64_t RewardValue_{};
    Text<DEFINE_VAL::THANKS_COUPON_NUMBER_MAX_LEN> CouponNumber_{};
};
ZELK_RECORD(THANKS_COUPON_DATA, 53, RewardType_, SubInfo_, SubRewardType_, RewardValue_, CouponNumber_);

using ThanksCouponList = std::array<THANKS_COUPON_DATA, DEFINE_VAL::THANKS_COUPON_MAX_COUNT>;

using CS_REQ_THANKS_COUPON_INFO = Request<Domain::Etc, ETC_MSG_C2S::REQ_THANKS_COUPON_INFO>;

// Only the number is filled.
struct ThanksCouponNumber : UserOnData {
    THANKS_COUPON_DATA Coupon_{};
};
ZELK_RECORD(ThanksCouponNumber, 65, Coupon_);

using CS_REQ_THANKS_COUPON_CHECK = As<ThanksCouponNumber, Domain::Etc, ETC_MSG_C2S::REQ_THANKS_COUPON_CHECK>;
using CS_REQ_THANKS_COUPON_USE = As<ThanksCouponNumber, Domain::Etc, ETC_MSG_C2S::REQ_THANKS_COUPON_USE>;

struct SC_RST_THANKS_COUPON_INFO : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_THANKS_COUPON_INFO> {
    uint8_t IsUse_{};  // 1: the feature is on
    int32_t Usable_Count_{};
};
ZELK_RECORD(SC_RST_THANKS_COUPON_INFO, 15, IsUse_, Usable_Count_);

// A coupon that the server puts into the book.
struct SC_RST_THANKS_COUPON_ADD : Reply<Domain::Etc, ETC_MSG_S2C::THANKS_COUPON_ADD> {
    ThanksCouponList CouponList_{};
};
ZELK_RECORD(SC_RST_THANKS_COUPON_ADD, 63, CouponList_);

// The number asked about, with its reward.
struct SC_RST_THANKS_COUPON_CHECK : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_THANKS_COUPON_CHECK> {
    uint8_t CouponStatus_{};  // THANKS_COUPON_USE_RESULT
    ThanksCouponList CouponList_{};
};
ZELK_RECORD(SC_RST_THANKS_COUPON_CHECK, 64, CouponStatus_, CouponList_);

struct SC_RST_THANKS_COUPON_USE_COUNT_CHANGE : Reply<Domain::Etc, ETC_MSG_S2C::CHANGE_THANKS_COUPON_USE_COUNT> {
    int32_t Add_Count_{};
    int32_t Usable_Count_{};  // after the change
};
ZELK_RECORD(SC_RST_THANKS_COUPON_USE_COUNT_CHANGE, 18, Add_Count_, Usable_Count_);

struct SC_RST_THANKS_COUPON_USE_RESULT : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_THANKS_COUPON_USE> {
    uint8_t Result_{};  // THANKS_COUPON_USE_RESULT
    REWARD_INFO Reward_{};
    int64_t ResultValue_{};  // not read
    int32_t Usable_Coupon_Count_{};
    Text<DEFINE_VAL::THANKS_COUPON_NUMBER_MAX_LEN> CouponNumber_{};
};
ZELK_RECORD(SC_RST_THANKS_COUPON_USE_RESULT, 76, Result_, Reward_, ResultValue_, Usable_Coupon_Count_, CouponNumber_);

namespace SendFunctions {

// Asked once a login.
inline void ETC_Send_Thanks_Coupon_Info() {
    SendPacket(CS_REQ_THANKS_COUPON_INFO{});
}

// A number longer than the field is not sent: false.
bool ETC_Send_Thanks_Coupon_Check(const std::string& number);
bool ETC_Send_Thanks_Coupon_Use(const std::string& number);

}  // namespace SendFunctions
}  // namespace zelk
