/*
 * Lays out the request and reply for the in-game slot's settings and those for one spin of it. The
 * size given to each ZELK_RECORD is the sum of its fields, plus 12 bytes for a Request or 10 for a
 * Reply, so a changed field changes that number too.
 */
#pragma once

#include <cstdint>

#include "foundation/enums/declarations.h"
#include "net/wire/packet.h"

// The slot beside a card table, in the miscellaneous domain.
namespace zelk {

namespace ETC_MSG_C2S {
inline constexpr Number REQ_INGAMESLOT_INFO{98};
inline constexpr Number REQ_INGAMESLOT_SPIN{99};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_INGAMESLOT_INFO{118};
inline constexpr Number RESULT_INGAMESLOT_SPIN{119};
}  // namespace ETC_MSG_S2C

// Travels inside the information reply and has no header of its own: 1 + 1 + 8 + 8 + 10 = 28
// bytes, the reserved ones included.
struct INGAMESLOT_INFO_DATA {
    uint8_t OnOff_{};
    REWARD_TYPE BetType_{};
    int64_t MinBet_{};
    int64_t MaxBet_{};
    std::array<uint8_t, 10> Reserved_{};
};
ZELK_RECORD(INGAMESLOT_INFO_DATA, 28, OnOff_, BetType_, MinBet_, MaxBet_, Reserved_);

struct SC_RST_INGAMESLOT_INFO : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_INGAMESLOT_INFO> {
    int64_t MyFreeSpinCount_{};
    INGAMESLOT_INFO_DATA SlotInfo_{};
};
ZELK_RECORD(SC_RST_INGAMESLOT_INFO, 46, MyFreeSpinCount_, SlotInfo_);

using CS_REQ_INGAMESLOT_INFO = Request<Domain::Etc, ETC_MSG_C2S::REQ_INGAMESLOT_INFO>;

// The bet goes out in 32 bits although MinBet_ and MaxBet_ have 64, so a bet derived from them has
// to fit int32_t.
struct CS_REQ_INGAMESLOT_SPIN : Request<Domain::Etc, ETC_MSG_C2S::REQ_INGAMESLOT_SPIN> {
    REWARD_TYPE BetType_{};
    int32_t Bet_{};
    int64_t Rerserved_{};
};
ZELK_RECORD(CS_REQ_INGAMESLOT_SPIN, 25, BetType_, Bet_, Rerserved_);

// The bet and the reward each carry their own type, so an amount has to be read with the type that
// belongs to it.
struct SC_RST_INGAMESLOT_SPIN : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_INGAMESLOT_SPIN> {
    uint8_t Result_{};
    REWARD_TYPE BetType_{};
    uint8_t WinIndex_{};
    int64_t BetValue_{};
    int64_t CurGem_{};
    int64_t CurChip_{};
    int64_t FreeSpinCount_{};
    REWARD_TYPE RewardType_{};
    int64_t RewardValue_{};
};
ZELK_RECORD(SC_RST_INGAMESLOT_SPIN, 54, Result_, BetType_, WinIndex_, BetValue_, CurGem_, CurChip_, FreeSpinCount_,
            RewardType_, RewardValue_);

namespace SendFunctions {
void ETC_Send_InGameSlotInfo();
void ETC_Send_InGameSlot_Spin(REWARD_TYPE BetType, int32_t Bet);
}  // namespace SendFunctions

}  // namespace zelk
