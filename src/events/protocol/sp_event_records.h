/*
 * Defines one request and the two replies that report the event: the full state on asking, and a
 * shorter change record with new progress. The URLs reuse PeriodEventUrl, so a new length in the
 * period event's header also changes the size of SC_RST_SP_EVENT_INFO.
 */
#pragma once

// The special goal event: a goal the server counts, and entries earned by reaching it.

#include <cstdint>

#include "events/protocol/period_event_records.h"
#include "net/route.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"

namespace zelk {

namespace ETC_MSG_C2S {
inline constexpr Number REQ_SP_EVENT_INFO{54};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_SP_EVENT_INFO{68};
inline constexpr Number RESULT_SP_EVENT_CHANGE{69};
}  // namespace ETC_MSG_S2C

enum class SP_EVENT_STATUS : uint8_t { NOT, RUNNING };
enum class SP_EVENT_TYPE : uint8_t { NONE, INVITE, GAME_COUNT, BUY_COUNT, LOGIN_COUNT, LOGIN_TIME };

struct CS_REQ_SP_EVENT_INFO : Request<Domain::Etc, ETC_MSG_C2S::REQ_SP_EVENT_INFO> {
    int64_t Reserved_Int_{};
    int64_t Reserved2_Int64{};
};
// The two reserved fields stay zero unless set, yet they count: 12 for the request header and 16
// for them.
ZELK_RECORD(CS_REQ_SP_EVENT_INFO, 28, Reserved_Int_, Reserved2_Int64);

struct SC_RST_SP_EVENT_INFO : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_SP_EVENT_INFO> {
    SP_EVENT_STATUS Result_{};
    uint8_t EventType_{};  // an SP_EVENT_TYPE
    int64_t GoalValue_{};
    int64_t CurValue_{};
    PeriodEventUrl URL_Button_{};
    PeriodEventUrl URL_Main_{};
};
ZELK_RECORD(SC_RST_SP_EVENT_INFO, 1056, Result_, EventType_, GoalValue_, CurValue_, URL_Button_, URL_Main_);

// Carries no status and no URLs, so those must be kept from the last SC_RST_SP_EVENT_INFO when
// this one is applied.
struct SC_RST_SP_EVENT_CHANGE : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_SP_EVENT_CHANGE> {
    uint8_t EventType_{};
    int64_t GoalValue_{};
    int64_t CurValue_{};
};
ZELK_RECORD(SC_RST_SP_EVENT_CHANGE, 27, EventType_, GoalValue_, CurValue_);

namespace SendFunctions {
void ETC_Send_SP_Event_Info();
}  // namespace SendFunctions

RouteTable spEventRoutes();

}  // namespace zelk
