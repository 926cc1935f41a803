#pragma once

// The time bonus: a treasure chest to open every so often, a few times a day.

#include <array>
#include <cstdint>

#include "net/route.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace ETC_MSG_C2S {
inline constexpr Number REQ_TIME_BONUS_INFO{49};
inline constexpr Number REQ_TIME_BONUS_USE{50};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_TIME_BONUS_INFO{64};
inline constexpr Number RESULT_TIME_BONUS_USE{65};
}  // namespace ETC_MSG_S2C

namespace DEFINE_VAL {
inline constexpr int TIME_BONUS_MULTI_COUNT = 3;
inline constexpr int TIME_BONUS_ARRAY_COUNT = 5;
}  // namespace DEFINE_VAL

struct CS_REQ_TIME_BONUS_INFO : Request<Domain::Etc, ETC_MSG_C2S::REQ_TIME_BONUS_INFO> {
    int64_t Reserved_{};
    int64_t Reserved2_{};
};
ZELK_RECORD(CS_REQ_TIME_BONUS_INFO, 28, Reserved_, Reserved2_);

struct CS_REQ_TIME_BONUS_USE : Request<Domain::Etc, ETC_MSG_C2S::REQ_TIME_BONUS_USE> {
    int64_t Reserved_{};
    int64_t Reserved2_{};
};
ZELK_RECORD(CS_REQ_TIME_BONUS_USE, 28, Reserved_, Reserved2_);

struct SC_RST_TIME_BONUS_INFO : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_TIME_BONUS_INFO> {
    uint8_t IsUse_{};
    int32_t NeedWaitSec_{};  // 0 or less: now
    int32_t TotalCount_{};
    int32_t TodayCount_{};
    int32_t Min_{};
    int32_t Max_{};
    uint8_t CountInADay_{};
    int32_t TotalWaitSec_{};
    std::array<int32_t, DEFINE_VAL::TIME_BONUS_MULTI_COUNT> BonusMulti_{};
};
ZELK_RECORD(SC_RST_TIME_BONUS_INFO, 48, IsUse_, NeedWaitSec_, TotalCount_, TodayCount_, Min_, Max_, CountInADay_,
            TotalWaitSec_, BonusMulti_);

// Element 0 is the payout, booked already; 1 and 2 are what the chests not picked held.
using TimeBonusArray = std::array<BONUS_DATA, DEFINE_VAL::TIME_BONUS_ARRAY_COUNT>;

struct SC_RST_TIME_BONUS_USE : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_TIME_BONUS_USE> {
    uint8_t Result_{};  // 0: granted; 1: not yet; else none to give
    int32_t NeedWait_{};
    TimeBonusArray BonusArray_{};
};
ZELK_RECORD(SC_RST_TIME_BONUS_USE, 100, Result_, NeedWait_, BonusArray_);

namespace SendFunctions {
void ETC_Send_TimeBonus_Info();
void ETC_Send_TimeBonus_Use();
}  // namespace SendFunctions

RouteTable timeBonusRoutes();

}  // namespace zelk
