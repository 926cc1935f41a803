#pragma once

#include <array>
#include <cstdint>

#include "foundation/enums/reward_type.h"
#include "net/wire/packet.h"

// What the game server says of the slot machines: the DedaRid machine in the game-centre domain (where its content
// and its web service live, entering, leaving) and the lobby's mini slots in the miscellaneous domain.
namespace zelk {

namespace GC_MSG_C2S {
using Number = MessageNumber<Domain::GameCenter, Direction::ToServer>;
inline constexpr Number REQ_GC_SLOT_INFO{7};
inline constexpr Number REQ_GC_SLOT_ENTER{8};
inline constexpr Number REQ_GC_SLOT_LEAVE{9};
}  // namespace GC_MSG_C2S

namespace GC_MSG_S2C {
using Number = MessageNumber<Domain::GameCenter, Direction::ToClient>;
inline constexpr Number RESULT_GC_SLOT_INFO{11};
inline constexpr Number RESULT_GC_SLOT_ENTER{12};
inline constexpr Number RESULT_GC_SLOT_LEAVE{13};
}  // namespace GC_MSG_S2C

namespace slots {
inline constexpr int GC_MAX_SLOT_COUNT = 10;
inline constexpr int GC_MAX_SLOT_URL_LENGTH = 128;
inline constexpr int GC_MAX_SLOT_PROC_URL_LENGTH = 128;
// The entry of the slot information that is the DedaRid machine's.
inline constexpr int kDedaRidEntry = 1;
}  // namespace slots

struct CS_REQ_GC_SLOT_INFO : Request<Domain::GameCenter, GC_MSG_C2S::REQ_GC_SLOT_INFO> {
    int64_t Rewarved_{};
};
ZELK_RECORD(CS_REQ_GC_SLOT_INFO, 20, Rewarved_);

struct CS_REQ_GC_SLOT_ENTER : Request<Domain::GameCenter, GC_MSG_C2S::REQ_GC_SLOT_ENTER> {
    uint8_t SlotIndex_{};
};
ZELK_RECORD(CS_REQ_GC_SLOT_ENTER, 13, SlotIndex_);

struct CS_REQ_GC_SLOT_LEAVE : Request<Domain::GameCenter, GC_MSG_C2S::REQ_GC_SLOT_LEAVE> {
    uint8_t SlotIndex_{};
};
ZELK_RECORD(CS_REQ_GC_SLOT_LEAVE, 13, SlotIndex_);

// One machine.
struct GC_SLOT_INFO_DATA_2 {
    uint8_t SlotIndex_{};
    uint8_t IsUse_{};  // 1 when open to players
    REWARD_TYPE RewardType_{};
    int32_t MinBet_{};
    int32_t MaxBet_{};
    Text<slots::GC_MAX_SLOT_URL_LENGTH> DownUrl_{};  // the asset-bundle folder, ending in "/"
    Text<slots::GC_MAX_SLOT_PROC_URL_LENGTH> ProcUrl_{};
};
ZELK_RECORD(GC_SLOT_INFO_DATA_2, 527, SlotIndex_, IsUse_, RewardType_, MinBet_, MaxBet_, DownUrl_, ProcUrl_);

struct SC_GC_SLOT_INFO_2 : Reply<Domain::GameCenter, GC_MSG_S2C::RESULT_GC_SLOT_INFO> {
    std::array<GC_SLOT_INFO_DATA_2, slots::GC_MAX_SLOT_COUNT> SlotInfo_{};
};
ZELK_RECORD(SC_GC_SLOT_INFO_2, 5280, SlotInfo_);

enum class SLOT_ENTER_RESULT : uint8_t { SER_SUCCESS = 0, SER_FAIELD_CHIP = 1, SER_FAIELD_UNKNOWN = 2 };

struct SC_GC_SLOT_ENTER : Reply<Domain::GameCenter, GC_MSG_S2C::RESULT_GC_SLOT_ENTER> {
    SLOT_ENTER_RESULT Result_{};
    int32_t UserIndex_{};
    uint8_t SlotInfo_{};
    int32_t Password_{};
    REWARD_TYPE RewardType_{};
    int64_t Chips_{};
};
ZELK_RECORD(SC_GC_SLOT_ENTER, 29, Result_, UserIndex_, SlotInfo_, Password_, RewardType_, Chips_);

struct SC_GC_SLOT_LEAVE : Reply<Domain::GameCenter, GC_MSG_S2C::RESULT_GC_SLOT_LEAVE> {
    uint8_t Result_{};
    uint8_t SlotInfo_{};
    REWARD_TYPE RewardType_{};
    int64_t AddChips_{};
    int64_t CurChips_{};
};
ZELK_RECORD(SC_GC_SLOT_LEAVE, 29, Result_, SlotInfo_, RewardType_, AddChips_, CurChips_);

}  // namespace zelk
