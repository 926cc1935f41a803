/*
 * Lays out the lobby's own mini slot messages: a spin with its reply, the prize table and the
 * winners, singly or as lists. The prize and winner entries come from slot_records.h, so a change
 * of their layout there also changes the sizes stated here.
 */
#pragma once

#include <array>
#include <cstdint>

#include "foundation/enums/declarations.h"
#include "net/wire/packet.h"
#include "slots/protocol/slot_records.h"

// The mini slots' exchanges in the lobby domain: the prize information, the live winner and a spin of its own.
namespace zelk {

namespace LOBBY_MSG_C2S {
inline constexpr Number REQ_MINISLOT_SPIN{37};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_MINISLOT_SPIN{41};
// The names mislead here: 43 carries the lists of winners by rank, and 44 the single winner with
// the jackpot.
inline constexpr Number RESULT_MINISLOT_WON_USER{43};
inline constexpr Number MINISLOT_WON_USER{44};
inline constexpr Number MINISLOT_PRIZE_INFO{55};
}  // namespace LOBBY_MSG_S2C

struct CS_REQ_MINISLOT_SPIN : Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_MINISLOT_SPIN> {
    int32_t BetAmount_{};
    uint8_t Multiplication{};
};
ZELK_RECORD(CS_REQ_MINISLOT_SPIN, 17, BetAmount_, Multiplication);

struct SC_RST_MINISLOT_SPIN : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_MINISLOT_SPIN> {
    uint8_t Result_{};
    int64_t LeftGem_{};
    int64_t CurChip_{};
    int32_t ResultItem_{};
    uint8_t Multiplication_{};
    REWARD_TYPE RewardType_{};
    int64_t RewardValue_{};
    int64_t Jackpot_{};
};
ZELK_RECORD(SC_RST_MINISLOT_SPIN, 49, Result_, LeftGem_, CurChip_, ResultItem_, Multiplication_, RewardType_,
            RewardValue_, Jackpot_);

// The array has a fixed length, so the record takes 10 + 1 + 10 * 84 = 851 bytes however few
// entries are filled.
struct SC_MINISLOT_PRIZE_INFO : Reply<Domain::Lobby, LOBBY_MSG_S2C::MINISLOT_PRIZE_INFO> {
    uint8_t SlotType_{};
    std::array<SLOT_PRIZE_DATA, slots::PRIZE_INFO_COUNT> Data_{};
};
ZELK_RECORD(SC_MINISLOT_PRIZE_INFO, 851, SlotType_, Data_);

// Not interchangeable with SC_RST_SLOT_WON_USER: it has no slot index, and the jackpot follows the
// winner instead of preceding it.
struct SC_RST_MINISLOT_WON_USER : Reply<Domain::Lobby, LOBBY_MSG_S2C::MINISLOT_WON_USER> {
    EVENT_WON_USER WonUser_{};
    int64_t Jackpot_{};
};
ZELK_RECORD(SC_RST_MINISLOT_WON_USER, 225, WonUser_, Jackpot_);

// The client reads nothing of it.
struct SC_RST_MINISLOT_WON_USER_LIST : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_MINISLOT_WON_USER> {
    // Five ranks of ten winners at 207 bytes each, plus the 10 of the reply, give 10360.
    std::array<EVENT_WON_USER_LIST, slots::PRIZE_RANKS> WonUserList_{};
};
ZELK_RECORD(SC_RST_MINISLOT_WON_USER_LIST, 10360, WonUserList_);

namespace SendFunctions {
void Send_Req_MiniSlot_Spin(int32_t UseItemCount, uint8_t Multiplication);
}  // namespace SendFunctions

}  // namespace zelk
