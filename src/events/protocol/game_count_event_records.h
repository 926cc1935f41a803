#pragma once

// The game-count event: up to four prize slots, each with the games to play, the kinds that count and a best prize,
// and the scratch ticket that opens a reached slot's prize.

#include <array>
#include <cstdint>

#include "foundation/enums/declarations.h"
#include "net/route.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/packet.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace ETC_MSG_C2S {
inline constexpr Number REQ_GAMECOUNT_EVENT_INFO{87};
inline constexpr Number REQ_GAMECOUNT_EVENT_OPEN{88};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_GAMECOUNT_EVENT_INFO{107};
inline constexpr Number RESULT_GAMECOUNT_EVENT_OPEN{108};
}  // namespace ETC_MSG_S2C

namespace DEFINE_VAL {
inline constexpr int GAMECOUNT_EVENT_SLOT_COUNT = 4;
// One flag a GAME_TYPE from Baccarat to the slots.
inline constexpr int GAMECOUNT_EVENT_GAME_TYPES = 8;
}  // namespace DEFINE_VAL

enum class GAMECOUNT_EVENT_STATUS : uint8_t { CLOSE, OPEN, REWARDED };
enum class GAMECOUNT_EVENT_RESULT : uint8_t { NONE, SUCCEED, FAILED_CLOSED, FAILED_REWARDED };

// One prize slot. The folder's count is written from the text and its block padded with zeros.
struct GAMECOUNT_EVENT_DATA {
    GAMECOUNT_EVENT_STATUS Status_{};
    std::array<uint8_t, DEFINE_VAL::GAMECOUNT_EVENT_GAME_TYPES> ApplyGameType_{};
    int32_t GoalCount_{};
    int32_t GameCount_{};
    REWARD_TYPE BestRewardType_{};
    int64_t BestRewardValue_{};
    Text<32> FolderName_{};
    int32_t ImgSeq_{};
};
ZELK_RECORD(GAMECOUNT_EVENT_DATA, 96, Status_, ApplyGameType_, GoalCount_, GameCount_, BestRewardType_,
            BestRewardValue_, FolderName_, ImgSeq_);

// A prize of a slot and its chance, as the server keeps them; no message of this client carries it.
struct GAMECOUNT_EVENT_PRIZE_INFO {
    int32_t WinRate_{};
    REWARD_INFO Reward_{};
};
ZELK_RECORD(GAMECOUNT_EVENT_PRIZE_INFO, 15, WinRate_, Reward_);

using CS_REQ_GAMECOUNT_EVENT_INFO = Request<Domain::Etc, ETC_MSG_C2S::REQ_GAMECOUNT_EVENT_INFO>;

struct CS_REQ_GAMECOUNT_EVENT_OPEN : Request<Domain::Etc, ETC_MSG_C2S::REQ_GAMECOUNT_EVENT_OPEN> {
    uint8_t SlotIndex_{};
};
ZELK_RECORD(CS_REQ_GAMECOUNT_EVENT_OPEN, 13, SlotIndex_);

using GameCountSlots = std::array<GAMECOUNT_EVENT_DATA, DEFINE_VAL::GAMECOUNT_EVENT_SLOT_COUNT>;

struct SC_RST_GAMECOUNT_EVENT_INFO : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_GAMECOUNT_EVENT_INFO> {
    uint8_t IsUse_{};
    GameCountSlots GameCountData_{};
};
ZELK_RECORD(SC_RST_GAMECOUNT_EVENT_INFO, 395, IsUse_, GameCountData_);

struct SC_RST_GAMECOUNT_EVENT_OPEN : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_GAMECOUNT_EVENT_OPEN> {
    uint8_t Result_{};  // a GAMECOUNT_EVENT_RESULT; others are shown as an error
    uint8_t SlotIndex_{};
    REWARD_TYPE RewardType_{};
    int64_t RewardValue_{};
};
ZELK_RECORD(SC_RST_GAMECOUNT_EVENT_OPEN, 21, Result_, SlotIndex_, RewardType_, RewardValue_);

namespace SendFunctions {
void ETC_Send_GameCountEvent_Info();
void ETC_Send_GameCountEvent_Open(uint8_t SlotIndex);
}  // namespace SendFunctions

RouteTable gameCountEventRoutes();

}  // namespace zelk
