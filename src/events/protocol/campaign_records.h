/*
 * Declares the requests and replies of three campaign queries, with a sender for each. A sender
 * only posts its request; the answer arrives separately as the matching SC_RST record.
 */
#pragma once

// The campaigns that the lobby asks about: reward points, prize draws and the commission discount.

#include "net/send_functions.h"
#include "net/wire/message_id.h"

namespace zelk {

namespace ETC_MSG_C2S {
inline constexpr Number REQ_REWARD_POINT{104};
inline constexpr Number REQ_EVENT_APPLY_INFO{106};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_REWARD_POINT{123};
inline constexpr Number RESULT_EVENT_APPLY_INFO{126};
}  // namespace ETC_MSG_S2C

namespace ETC2_MSG_C2S {
// A number identifies a message only together with its domain and direction: 13 is also a
// collection mission reply in the Etc domain.
inline constexpr Number REQ_COMMISSION_DISCOUNT_INFO{13};
}  // namespace ETC2_MSG_C2S

namespace ETC2_MSG_S2C {
inline constexpr Number RESULT_COMMISSION_DISCOUNT_INFO{15};
}  // namespace ETC2_MSG_S2C

namespace DEFINE_VAL {
inline constexpr int COMMISSION_DISCOUNT_TYPE_COUNT = 5;
inline constexpr int REWARD_PAGE_URL_LENGTH = 128;
}  // namespace DEFINE_VAL

struct CS_REQ_REWARD_POINT : Request<Domain::Etc, ETC_MSG_C2S::REQ_REWARD_POINT> {
    uint8_t ReqType_{};
};
ZELK_RECORD(CS_REQ_REWARD_POINT, 13, ReqType_);

struct SC_RST_REWARD_POINT : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_REWARD_POINT> {
    uint8_t IsUse_{};
    int64_t Point_{};
    Text<DEFINE_VAL::REWARD_PAGE_URL_LENGTH> EventPageUrl_{};
};
// The number is the record's packed size in bytes and must follow any change of fields: 10 for the
// reply's base, 1 + 8 for the first two fields and 258 for the text make 277.
ZELK_RECORD(SC_RST_REWARD_POINT, 277, IsUse_, Point_, EventPageUrl_);

using CS_REQ_EVENT_APPLY_INFO = Request<Domain::Etc, ETC_MSG_C2S::REQ_EVENT_APPLY_INFO>;

struct SC_RST_EVENT_APPLY_INFO : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_EVENT_APPLY_INFO> {
    int32_t EventSeq_{};
    uint8_t Status_{};  // 0: no campaign
    uint8_t PointAddType_{};
    int32_t PointGuageMax_{};
    int32_t PointForApply_{};
    Text<128> Icon_Url_{};
    Text<128> Open_Url_{};
    int32_t MaxApplyCountPerUser_{};
    int32_t MaxApplyCountTotal_{};
    int32_t CurApplyCountTotal_{};
    int32_t HavePoint_{};
    int32_t ApplyCount_{};
    int32_t PointGuageValue_{};
};
ZELK_RECORD(SC_RST_EVENT_APPLY_INFO, 564, EventSeq_, Status_, PointAddType_, PointGuageMax_, PointForApply_, Icon_Url_,
            Open_Url_, MaxApplyCountPerUser_, MaxApplyCountTotal_, CurApplyCountTotal_, HavePoint_, ApplyCount_,
            PointGuageValue_);

using CS_REQ_COMMISSION_DISCOUNT_INFO = Request<Domain::Etc2, ETC2_MSG_C2S::REQ_COMMISSION_DISCOUNT_INFO>;

struct SC_RST_COMMISSION_DISCOUNT_INFO : Reply<Domain::Etc2, ETC2_MSG_S2C::RESULT_COMMISSION_DISCOUNT_INFO> {
    uint8_t IsUse_{};
    // A rate of 250 thus means 2.5 percent. The five rates take 20 of the record's 31 bytes.
    std::array<int32_t, DEFINE_VAL::COMMISSION_DISCOUNT_TYPE_COUNT> Discount_Rate_{};  // hundredths of a percent
};
ZELK_RECORD(SC_RST_COMMISSION_DISCOUNT_INFO, 31, IsUse_, Discount_Rate_);

namespace SendFunctions {

// ReqType_ goes out as its initial 0. The senders are inline because they are defined in a header
// that several sources may include.
inline void Send_RewardPoint() {
    SendPacket(CS_REQ_REWARD_POINT{});
}

inline void Send_EventApply_Info() {
    SendPacket(CS_REQ_EVENT_APPLY_INFO{});
}

// Goes to the Etc2 domain, unlike the two senders above, which use Etc.
inline void ETC2_Send_Req_CommitionDIscount_Info() {
    SendPacket(CS_REQ_COMMISSION_DISCOUNT_INFO{});
}

}  // namespace SendFunctions
}  // namespace zelk
