#pragma once

// The big lotto: lines of five red and two blue numbers that the player registers with the period event's coupons.

#include <array>
#include <cstdint>

#include "net/route.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"

namespace zelk {

namespace ETC_MSG_C2S {
inline constexpr Number REQ_BIG_LOTTO_LIST{47};
inline constexpr Number REQ_BIG_LOTTO_ISSUE{48};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_BIG_LOTTO_LIST{62};
inline constexpr Number RESULT_BIG_LOTTO_ISSUE{63};
}  // namespace ETC_MSG_S2C

namespace DEFINE_VAL {
inline constexpr int BIG_LOTTO_NUMBER_COUNT = 8;
inline constexpr int BIG_LOTTO_MAX_COUNT = 100;
inline constexpr int BIG_LOTTO_RED_COUNT = 5;
inline constexpr int BIG_LOTTO_BLUE_COUNT = 2;
inline constexpr int BIG_LOTTO_RED_MAX = 35;
inline constexpr int BIG_LOTTO_BLUE_MAX = 12;
}  // namespace DEFINE_VAL

enum class BIG_LOTTO_REGI_RESULT : uint8_t {
    SUCCEED,
    FAILED_NOT_RUN,
    FAILED_NOT_ENOUGH_GEM,
    FAILED_NOT_ENOUGH_COUPON,
    FAILED_NUMBER,
    FAILED_OVER_LIMIT
};

// One line: slots 0 to 4 the red numbers, 5 and 6 the blue ones, each part ascending; slot 7 is 0.
struct BIG_LOTTO_DATA {
    uint8_t Reserved_{};
    std::array<uint8_t, DEFINE_VAL::BIG_LOTTO_NUMBER_COUNT> ChooseNumber_{};

    friend bool operator==(const BIG_LOTTO_DATA&, const BIG_LOTTO_DATA&) = default;
};
ZELK_RECORD(BIG_LOTTO_DATA, 9, Reserved_, ChooseNumber_);

struct CS_REQ_BIG_LOTTO_LIST : Request<Domain::Etc, ETC_MSG_C2S::REQ_BIG_LOTTO_LIST> {
    int32_t Lotto_Index_{};
    int64_t Reserved_{};
};
ZELK_RECORD(CS_REQ_BIG_LOTTO_LIST, 24, Lotto_Index_, Reserved_);

struct CS_REQ_BIG_LOTTO_REGI : Request<Domain::Etc, ETC_MSG_C2S::REQ_BIG_LOTTO_ISSUE> {
    int32_t Lotto_Index_{};
    std::array<BIG_LOTTO_DATA, 1> Lotto_{};
};
ZELK_RECORD(CS_REQ_BIG_LOTTO_REGI, 25, Lotto_Index_, Lotto_);

// Always the whole list; the first line whose slot 0 is 0 ends the registered ones.
struct SC_RST_BIG_LOTTO_LIST : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_BIG_LOTTO_LIST> {
    int32_t Lotto_Index_{};
    std::array<BIG_LOTTO_DATA, DEFINE_VAL::BIG_LOTTO_MAX_COUNT> Lotto_List_{};
};
ZELK_RECORD(SC_RST_BIG_LOTTO_LIST, 914, Lotto_Index_, Lotto_List_);

struct SC_RST_BIG_LOTTO_REGI : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_BIG_LOTTO_ISSUE> {
    BIG_LOTTO_REGI_RESULT Result_{};
    int64_t Result_Coupon_{};
    int64_t Result_Gem_{};
    std::array<BIG_LOTTO_DATA, 1> Lotto_{};
};
ZELK_RECORD(SC_RST_BIG_LOTTO_REGI, 36, Result_, Result_Coupon_, Result_Gem_, Lotto_);

namespace SendFunctions {
void ETC_Send_BigLottoList();
void ETC_Send_BigLottoIssue(const BIG_LOTTO_DATA& line);
}  // namespace SendFunctions

RouteTable bigLottoRoutes();

}  // namespace zelk
