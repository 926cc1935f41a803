#pragma once

#include <array>
#include <cstdint>

#include "foundation/enums/declarations.h"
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

// The lobby's mini slots, in the miscellaneous domain.
namespace zelk {

namespace ETC_MSG_C2S {
inline constexpr Number REQ_BUY_ITEM{36};
inline constexpr Number REQ_SLOT_INFO{38};
inline constexpr Number REQ_SLOT_SPIN{39};
inline constexpr Number REQ_SLOT_WINNER_LIST{40};
inline constexpr Number REQ_SLOT_ENTER{89};
inline constexpr Number REQ_SLOT_LEAVE{90};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_SLOT_INFO{49};
inline constexpr Number RESULT_SLOT_SPIN{50};
inline constexpr Number CHANGE_SLOT_JACKPOT{51};
inline constexpr Number RESULT_SLOT_WINNER_LIST{52};
inline constexpr Number RESULT_SLOT_WINNER{53};
inline constexpr Number RESULT_SLOT_ENTER{109};
// Has no record: the leave is answered by nothing the client reads.
inline constexpr Number RESULT_SLOT_LEAVE{110};
}  // namespace ETC_MSG_S2C

namespace slots {
inline constexpr int MAX_SLOT_COUNT = 10;
inline constexpr int MAX_SLOT_PRIZE = 20;
}  // namespace slots

using CS_REQ_SLOT_INFO = Request<Domain::Etc, ETC_MSG_C2S::REQ_SLOT_INFO>;

// Buys an item of the store's second list, such as the unlocking of a free-spin slot.
struct CS_REQ_BUY_ITEM : Request<Domain::Etc, ETC_MSG_C2S::REQ_BUY_ITEM> {
    uint8_t ItemSeq_{};
};
ZELK_RECORD(CS_REQ_BUY_ITEM, 13, ItemSeq_);

struct CS_REQ_SLOT_SPIN : Request<Domain::Etc, ETC_MSG_C2S::REQ_SLOT_SPIN> {
    uint8_t SlotIndex_{};
    uint8_t Bet_{};
    uint8_t Multiply_{};
};
ZELK_RECORD(CS_REQ_SLOT_SPIN, 15, SlotIndex_, Bet_, Multiply_);

struct CS_REQ_SLOT_WON_USER_LIST : Request<Domain::Etc, ETC_MSG_C2S::REQ_SLOT_WINNER_LIST> {
    uint8_t SlotIndex_{};
};
ZELK_RECORD(CS_REQ_SLOT_WON_USER_LIST, 13, SlotIndex_);

// Entering a slot; its leave, request 90, has the same layout.
struct CS_REQ_SLOT_ENTER : Request<Domain::Etc, ETC_MSG_C2S::REQ_SLOT_ENTER> {
    uint8_t SlotIndex_{};
};
ZELK_RECORD(CS_REQ_SLOT_ENTER, 13, SlotIndex_);

struct CS_REQ_SLOT_LEAVE : Request<Domain::Etc, ETC_MSG_C2S::REQ_SLOT_LEAVE> {
    uint8_t SlotIndex_{};
};
ZELK_RECORD(CS_REQ_SLOT_LEAVE, 13, SlotIndex_);

// One slot; index 0 marks an empty entry.
struct SLOT_INFO_DATA {
    uint8_t SlotIndex_{};
    REWARD_TYPE BetType_{};
    int64_t BetValue_{};
    int64_t Jackpot_{};
    std::array<REWARD_TYPE, slots::MAX_SLOT_PRIZE> PrizeType_{};
    std::array<int64_t, slots::MAX_SLOT_PRIZE> PrizeValues_{};  // by prize rank, rank 1 at index 1
};
ZELK_RECORD(SLOT_INFO_DATA, 198, SlotIndex_, BetType_, BetValue_, Jackpot_, PrizeType_, PrizeValues_);

// The range within which a slot's jackpot pays out.
struct SLOT_JACKPOT_INFO {
    int64_t GoalMin_{};
    int64_t GoalMax_{};
};
ZELK_RECORD(SLOT_JACKPOT_INFO, 16, GoalMin_, GoalMax_);

struct SC_RST_SLOT_INFO : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_SLOT_INFO> {
    std::array<SLOT_INFO_DATA, slots::MAX_SLOT_COUNT> SlotInfo_{};
    std::array<SLOT_JACKPOT_INFO, slots::MAX_SLOT_COUNT> JackpotInfo_{};  // element i for slot index i + 1

    // Empty for a slot index outside 1 to 10.
    const SLOT_JACKPOT_INFO* jackpotInfoOf(int slotIndex) const {
        return slotIndex >= 1 && slotIndex <= slots::MAX_SLOT_COUNT ? &JackpotInfo_[slotIndex - 1] : nullptr;
    }
};
ZELK_RECORD(SC_RST_SLOT_INFO, 2150, SlotInfo_, JackpotInfo_);

enum class SLOT_SPIN_RESULT : uint8_t { SUCCEED = 0, NOT_ENOUGH_VALUE = 1, OVER_LOSE_LIMIT = 2, ETC = 3 };

struct SC_RST_SLOT_SPIN : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_SLOT_SPIN> {
    SLOT_SPIN_RESULT Result_{};
    REWARD_TYPE BetType_{};
    int64_t BetValue_{};
    int64_t CurGem_{};
    int64_t CurChip_{};
    int64_t CurToken_{};
    int64_t CurCoupon_{};
    uint8_t WinIndex_{};
    REWARD_TYPE RewardType_{};
    int64_t RewardValue_{};
    int64_t Jackpot_{};
    int64_t WinChip_Daily_{};
    int32_t CurUser_Count_{};
};
ZELK_RECORD(SC_RST_SLOT_SPIN, 82, Result_, BetType_, BetValue_, CurGem_, CurChip_, CurToken_, CurCoupon_, WinIndex_,
            RewardType_, RewardValue_, Jackpot_, WinChip_Daily_, CurUser_Count_);

struct SC_SLOT_JACKPOT : Reply<Domain::Etc, ETC_MSG_S2C::CHANGE_SLOT_JACKPOT> {
    std::array<int64_t, slots::MAX_SLOT_COUNT> Jackpots_{};  // element i for slot index i + 1
};
ZELK_RECORD(SC_SLOT_JACKPOT, 90, Jackpots_);

struct SC_RST_SLOT_ENTER : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_SLOT_ENTER> {
    uint8_t SlotIndex_{};
    int32_t CurUser_Count_{};
};
ZELK_RECORD(SC_RST_SLOT_ENTER, 15, SlotIndex_, CurUser_Count_);

// One prize of the mini slots' prize information; rank 0 marks an empty entry.
struct SLOT_PRIZE_DATA {
    uint8_t WonIndex_{};
    int32_t WonCount_{};
    int32_t WonCurCount_{};
    Text<32> ItemName_{};
    REWARD_TYPE RewardType_{};
    int64_t RewardCount_{};
};
ZELK_RECORD(SLOT_PRIZE_DATA, 84, WonIndex_, WonCount_, WonCurCount_, ItemName_, RewardType_, RewardCount_);

namespace SendFunctions {
void GC_Req_Slot_Info();
void GC_Req_Slot_Enter(uint8_t SlotIndex);
void GC_Req_Slot_Leave(uint8_t SlotIndex);
void ETC_Send_SlotInfo();
void ETC_Send_Slot_Spin(uint8_t SlotIndex, uint8_t Bet, uint8_t Multiply);
void ETC_Send_SlotWinnerList(uint8_t SlotIndex);
void ETC_Send_Slot_Enter(uint8_t SlotIndex);
void ETC_Send_Slot_Leave(uint8_t SlotIndex);
void ETC_Send_BuyItem(uint8_t ItemSeq);
}  // namespace SendFunctions

}  // namespace zelk

// The winners of the mini slots, by prize rank, and the prize information that names the prizes.
namespace zelk {

namespace slots {
inline constexpr int MAX_WON_USER_ID = 64;
inline constexpr int MAX_WON_DATE = 32;
inline constexpr int WON_USER_LIST_COUNT = 10;
inline constexpr int PRIZE_RANKS = 5;
inline constexpr int PRIZE_INFO_COUNT = 10;
}  // namespace slots

// One winner; rank 0 marks an empty entry.
struct EVENT_WON_USER {
    uint8_t Rank_{};
    uint8_t Multiplication_{};
    Text<slots::MAX_WON_USER_ID> UserID_{};
    Text<slots::MAX_WON_DATE> RegDate_{};
    REWARD_TYPE RewardType_{};
    int64_t RewardValue_{};
};
ZELK_RECORD(EVENT_WON_USER, 207, Rank_, Multiplication_, UserID_, RegDate_, RewardType_, RewardValue_);

struct EVENT_WON_USER_LIST {
    std::array<EVENT_WON_USER, slots::WON_USER_LIST_COUNT> WonUserList_{};
};
ZELK_RECORD(EVENT_WON_USER_LIST, 2070, WonUserList_);

// List i holds the recent winners of prize rank i + 1.
struct SC_RST_SLOT_WON_USER_LIST : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_SLOT_WINNER_LIST> {
    uint8_t SlotIndex_{};
    std::array<EVENT_WON_USER_LIST, slots::PRIZE_RANKS> WonUserList_{};
};
ZELK_RECORD(SC_RST_SLOT_WON_USER_LIST, 10361, SlotIndex_, WonUserList_);

struct SC_RST_SLOT_WON_USER : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_SLOT_WINNER> {
    uint8_t SlotIndex_{};
    int64_t Jackpot_{};
    EVENT_WON_USER WonUser_{};
};
ZELK_RECORD(SC_RST_SLOT_WON_USER, 226, SlotIndex_, Jackpot_, WonUser_);

}  // namespace zelk
