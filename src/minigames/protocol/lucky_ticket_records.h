#pragma once

// The lucky tickets: their state and the use of one.

#include <cstdint>

#include "foundation/enums/declarations.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/packet.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace ETC2_MSG_C2S {
inline constexpr Number REQ_LUCKY_TICKET_INFO{2};
inline constexpr Number REQ_LUCKY_TICKET_USE{3};
}  // namespace ETC2_MSG_C2S

namespace ETC2_MSG_S2C {
inline constexpr Number RESULT_LUCKY_TICKET_INFO{2};
inline constexpr Number RESULT_LUCKY_TICKET_USE{3};
}  // namespace ETC2_MSG_S2C

enum class LUCKY_TICKET_SUCCESS_TYPE : uint8_t { LTST_SUCCESS, LTST_FAILED_NONE_TICKET, LTST_FAILED_UNKNOWN };

using CS_REQ_LUCKY_TICKET_INFO = Request<Domain::Etc2, ETC2_MSG_C2S::REQ_LUCKY_TICKET_INFO>;

struct CS_REQ_LUCKY_TICKET_USE : Request<Domain::Etc2, ETC2_MSG_C2S::REQ_LUCKY_TICKET_USE> {
    int64_t Reserved_{};
};
ZELK_RECORD(CS_REQ_LUCKY_TICKET_USE, 20, Reserved_);

// MaxRewardValue_ is shown as the most a ticket pays; the kind of it is not read.
struct SC_RST_LUCKY_TICKET_INFO : Reply<Domain::Etc2, ETC2_MSG_S2C::RESULT_LUCKY_TICKET_INFO> {
    uint8_t IsUse_{};
    int32_t TicketCount_{};
    REWARD_TYPE RewardType_{};
    int64_t MaxRewardValue_{};
};
ZELK_RECORD(SC_RST_LUCKY_TICKET_INFO, 24, IsUse_, TicketCount_, RewardType_, MaxRewardValue_);

// ChangeRewardType_ and AfterValue_ are not read: a prize adds to the balance.
struct SC_RST_LUCKY_TICKET_USE : Reply<Domain::Etc2, ETC2_MSG_S2C::RESULT_LUCKY_TICKET_USE> {
    LUCKY_TICKET_SUCCESS_TYPE IsSuccess_{};
    int32_t TicketCount_{};
    REWARD_INFO RewardInfo_{};
    REWARD_TYPE ChangeRewardType_{};
    int64_t AfterValue_{};
};
ZELK_RECORD(SC_RST_LUCKY_TICKET_USE, 35, IsSuccess_, TicketCount_, RewardInfo_, ChangeRewardType_, AfterValue_);

namespace SendFunctions {

inline void ETC2_Send_Req_LuckyTicket_Info() {
    SendPacket(CS_REQ_LUCKY_TICKET_INFO{});
}

inline void ETC2_Send_Req_LuckyTicket_Use() {
    SendPacket(CS_REQ_LUCKY_TICKET_USE{});
}

}  // namespace SendFunctions
}  // namespace zelk
