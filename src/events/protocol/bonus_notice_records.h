#pragma once

// The small bonus notices that the events domain sends, and the records of its wire vocabulary that no message of the
// client carries.

#include <array>

#include "net/route.h"
#include "net/wire/message_id.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_ACCUMULATE_INFO{124};
inline constexpr Number RESULT_ACCUMULATE_CHANGE{125};
}  // namespace ETC_MSG_S2C

namespace ETC2_MSG_S2C {
inline constexpr Number RESULT_EVENT_SAMECARD{1};
}  // namespace ETC2_MSG_S2C

namespace DEFINE_VAL {
inline constexpr int EVENT_SAMECARD_TYPE_COUNT_MAX = 30;
inline constexpr int ACCUMULATE_RATE_COUNT = 20;
inline constexpr int EVENT_VIP_REWARD_COUNT = 3;
inline constexpr int MAIL_TITLE_LENGTH = 64;
inline constexpr int MAIL_MESSAGE_LENGTH = 256;
}  // namespace DEFINE_VAL

// A player collected CardCount_ cards of one rank (1 ace to 13 king).
struct SC_RST_EVENT_SAMECARD : Reply<Domain::Etc2, ETC2_MSG_S2C::RESULT_EVENT_SAMECARD> {
    uint8_t CardNumber_{};
    uint8_t CardCount_{};
    uint8_t RewardType_{};
    int64_t RewardValue_{};
};
ZELK_RECORD(SC_RST_EVENT_SAMECARD, 21, CardNumber_, CardCount_, RewardType_, RewardValue_);

// Not carried by any message the client handles; kept so that the vocabulary is whole.

struct SC_RST_ACCUMULATE_INFO : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_ACCUMULATE_INFO> {
    uint8_t IsUse_{};
    int64_t Value_{};
    std::array<int32_t, DEFINE_VAL::ACCUMULATE_RATE_COUNT> Rate_{};
};
ZELK_RECORD(SC_RST_ACCUMULATE_INFO, 99, IsUse_, Value_, Rate_);

struct SC_RST_ACCUMULATE_CHANGE : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_ACCUMULATE_CHANGE> {
    int64_t Value_{};
    std::array<int64_t, 2> Reserved_{};
};
ZELK_RECORD(SC_RST_ACCUMULATE_CHANGE, 34, Value_, Reserved_);

struct EVENT_SAMECARD_INFO_DATA {
    uint8_t ClientType_{};
    uint8_t GameType_{};
    uint8_t EventType_{};
    uint8_t CardNumber_{};
    uint8_t CardCount_{};
    uint8_t RewardType_{};
    int64_t RewardValue_{};
    int64_t UnixStartTime_{};
    int64_t UnixEndTime_{};
};
ZELK_RECORD(EVENT_SAMECARD_INFO_DATA, 30, ClientType_, GameType_, EventType_, CardNumber_, CardCount_, RewardType_,
            RewardValue_, UnixStartTime_, UnixEndTime_);

struct SC_RST_EVENT_SAMECARD_INFO : PacketBase2_S {
    std::array<EVENT_SAMECARD_INFO_DATA, DEFINE_VAL::EVENT_SAMECARD_TYPE_COUNT_MAX> EventInfo_{};
};
ZELK_RECORD(SC_RST_EVENT_SAMECARD_INFO, 910, EventInfo_);

struct EVENT_VIP_DATA {
    uint8_t ClientType_{};
    uint8_t IsUse_{};
    std::array<REWARD_INFO, DEFINE_VAL::EVENT_VIP_REWARD_COUNT> Reward_Info_{};
};
ZELK_RECORD(EVENT_VIP_DATA, 35, ClientType_, IsUse_, Reward_Info_);

struct MAIL_DATA_S {
    uint8_t Type_{};
    int64_t Seq_{};
    REWARD_INFO RewardInfo_{};
    Text<DEFINE_VAL::MAIL_TITLE_LENGTH> Title_{};
    Text<DEFINE_VAL::MAIL_MESSAGE_LENGTH> Message_{};
    int64_t UserIndex_{};
    uint8_t GiveType_{};
};
ZELK_RECORD(MAIL_DATA_S, 673, Type_, Seq_, RewardInfo_, Title_, Message_, UserIndex_, GiveType_);

struct USER_TIME_BONUS_INFO_DATA {
    uint8_t ClientType_{};
    int64_t Seq_{};
    int32_t StartTime_Unix_{};
    int32_t EndTime_Unix_{};
    MAIL_DATA_S RewardInfo_{};
};
ZELK_RECORD(USER_TIME_BONUS_INFO_DATA, 690, ClientType_, Seq_, StartTime_Unix_, EndTime_Unix_, RewardInfo_);

// The same-card notice and the commission discount.
RouteTable bonusNoticeRoutes();

// The rank shown for a same-card notice: "" for 0, "A" to "K" for 1 to 13, and "A" past the king.
std::string_view sameCardRankText(uint8_t CardNumber);

}  // namespace zelk
