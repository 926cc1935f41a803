#pragma once

// The mascot event: its state, which the server sends when it likes, and the daily bonus.

#include <array>
#include <cstdint>

#include "foundation/enums/declarations.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/packet.h"
#include "net/wire/shared_records.h"
#include "net/wire/text.h"

namespace zelk {

namespace ETC_MSG_C2S {
inline constexpr Number REQ_GIRL_INFO{60};
inline constexpr Number REQ_GIRL_BONUS{61};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_GIRL_INFO{78};
inline constexpr Number RESULT_GIRL_BONUS{79};
}  // namespace ETC_MSG_S2C

namespace DEFINE_VAL {
inline constexpr int GIRL_BONUS_COUNT = 3;
}  // namespace DEFINE_VAL

enum class GIRL_INFO_RESULT : uint8_t { NOT_USE, USE, BONUS };
enum class GIRL_EVENT_RESULT : uint8_t { SUCCEED, NOT_USE, ALREADY };

struct CS_REQ_GIRL_INFO : Request<Domain::Etc, ETC_MSG_C2S::REQ_GIRL_INFO> {
    int64_t Reserved1_{};
};
ZELK_RECORD(CS_REQ_GIRL_INFO, 20, Reserved1_);

struct CS_REQ_GIRL_BONUS : Request<Domain::Etc, ETC_MSG_C2S::REQ_GIRL_BONUS> {
    int64_t Reserved1_{};
};
ZELK_RECORD(CS_REQ_GIRL_BONUS, 20, Reserved1_);

// The bonus range is sent but not shown.
struct SC_RST_GIRL_INFO : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_GIRL_INFO> {
    GIRL_INFO_RESULT Result_{};
    uint8_t TodayBonus_{};
    int32_t Reward_Min_{};
    int32_t Reward_Max_{};
    Text<100> GirlPicUrl_{};
};
ZELK_RECORD(SC_RST_GIRL_INFO, 222, Result_, TodayBonus_, Reward_Min_, Reward_Max_, GirlPicUrl_);

// Only the rewards are read: a reward of type 0 is an empty slot.
struct SC_RST_GIRL_BONUS : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_GIRL_BONUS> {
    GIRL_EVENT_RESULT Result_{};
    uint8_t TodayBonus_{};
    std::array<REWARD_INFO, DEFINE_VAL::GIRL_BONUS_COUNT> Reward_List_{};
};
ZELK_RECORD(SC_RST_GIRL_BONUS, 45, Result_, TodayBonus_, Reward_List_);

namespace SendFunctions {

inline void ETC_Send_Girl_Info() {
    SendPacket(CS_REQ_GIRL_INFO{});
}

inline void ETC_Send_Girl_Bonus() {
    SendPacket(CS_REQ_GIRL_BONUS{});
}

}  // namespace SendFunctions

}  // namespace zelk
