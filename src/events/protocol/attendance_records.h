#pragma once

// The attendance calendar, which pays for each day the player checks in, and the daily login bonus.

#include <array>
#include <cstdint>

#include "net/route.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
inline constexpr Number REQ_DAILY_EVENT_LIST{43};
inline constexpr Number REQ_DAILY_EVENT_CHECK{55};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_DAILY_BONUS{22};
inline constexpr Number RESULT_DAILY_EVENT_LIST{51};
inline constexpr Number NOTIFY_DAILY_EVENT_STATUS{52};
}  // namespace LOBBY_MSG_S2C

namespace DEFINE_VAL {
inline constexpr int DAILY_EVENT_COUNT = 30;
}  // namespace DEFINE_VAL

// A day's state. Today's day in NOT is open for the check-in.
enum class DAILY_EVENT_STATE : int32_t { NOT, WON_1, REWARDED };

// One day of the calendar, by its DayIndex_ from 0.
struct DAILYEVENT_DATA {
    uint8_t DayIndex_{};
    int64_t RewardChip_{};
    int64_t RewardGem_{};
    uint8_t SucceedType_{};   // the day's condition; kept, never shown
    int32_t SucceedCount_{};  // likewise
    int32_t CurCount_{};      // a DAILY_EVENT_STATE
};
ZELK_RECORD(DAILYEVENT_DATA, 26, DayIndex_, RewardChip_, RewardGem_, SucceedType_, SucceedCount_, CurCount_);

using CS_REQ_DAILY_EVENT_LIST = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_DAILY_EVENT_LIST>;
// No reply answers it: the day's new state comes as SC_NOTIFY_DAILY_EVENT_STATUS.
using CS_REQ_DAILY_EVENT_CHECK = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_DAILY_EVENT_CHECK>;

struct SC_RST_DAILY_EVENT_LIST : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_DAILY_EVENT_LIST> {
    uint8_t CurPos_{};  // today's DayIndex_
    std::array<DAILYEVENT_DATA, DEFINE_VAL::DAILY_EVENT_COUNT> List_{};
};
ZELK_RECORD(SC_RST_DAILY_EVENT_LIST, 791, CurPos_, List_);

// One day's state; that day becomes today.
struct SC_NOTIFY_DAILY_EVENT_STATUS : Reply<Domain::Lobby, LOBBY_MSG_S2C::NOTIFY_DAILY_EVENT_STATUS> {
    DAILYEVENT_DATA EventData_{};
};
ZELK_RECORD(SC_NOTIFY_DAILY_EVENT_STATUS, 36, EventData_);

struct SC_RST_DAILY_BONUS : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_DAILY_BONUS> {
    uint8_t Result_{};  // 0: granted now
    int64_t BonusChip_{};
    int64_t ResultChip_{};  // not read
};
ZELK_RECORD(SC_RST_DAILY_BONUS, 27, Result_, BonusChip_, ResultChip_);

namespace SendFunctions {
void Req_DailyEventList();
void Send_Req_DailyEventCheck();
}  // namespace SendFunctions

RouteTable attendanceRoutes();

}  // namespace zelk
