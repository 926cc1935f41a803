#pragma once

// The scratch lottery: its state and the use of one ticket.

#include <cstdint>

#include "foundation/enums/declarations.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/packet.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace ETC_MSG_C2S {
inline constexpr Number REQ_LOTTERY_INFO{85};
inline constexpr Number REQ_LOTTERY_USE{86};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_LOTTERY_INFO{105};
inline constexpr Number RESULT_LOTTERY_USE{106};
}  // namespace ETC_MSG_S2C

enum class LOTTERY_GAME_RESULT : uint8_t { NONE, SUCCEED, SUCCEED_LOSS, FAILED_NO_COUNT };

using CS_REQ_LOTTERY_INFO = Request<Domain::Etc, ETC_MSG_C2S::REQ_LOTTERY_INFO>;
using CS_REQ_LOTTERY_USE = Request<Domain::Etc, ETC_MSG_C2S::REQ_LOTTERY_USE>;

// BestRewardValue_ is shown as the most a ticket pays. The best prize's kind, the folder and the image are not read.
struct SC_RST_LOTTERY_INFO : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_LOTTERY_INFO> {
    uint8_t IsUse_{};
    int64_t MyLotteryCount_{};
    REWARD_TYPE BestRewardType_{};
    int64_t BestRewardValue_{};
    Text<32> FolderName_{};
    int32_t ImgSeq_{};
};
ZELK_RECORD(SC_RST_LOTTERY_INFO, 98, IsUse_, MyLotteryCount_, BestRewardType_, BestRewardValue_, FolderName_, ImgSeq_);

struct SC_RST_LOTTERY_USE : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_LOTTERY_USE> {
    LOTTERY_GAME_RESULT Result_{};
    REWARD_TYPE RewardType_{};
    int64_t RewardValue_{};
    int32_t LeftItemCount_{};
};
ZELK_RECORD(SC_RST_LOTTERY_USE, 24, Result_, RewardType_, RewardValue_, LeftItemCount_);

// Two records that travel with the lottery on the server's side; no message of this client carries them.
struct LOTTERY_GAME_DATA {
    uint8_t Reward_To_Where_{};
    REWARD_INFO Rewards_{};
};
ZELK_RECORD(LOTTERY_GAME_DATA, 12, Reward_To_Where_, Rewards_);

struct LOTTERY_PRIZE_INFO {
    int32_t PrizeRate_{};
    int32_t WinRate_{};
    uint8_t RewardWhere_{};
    REWARD_INFO Reward_Info_{};
    REWARD_INFO LossReward_Info_{};
    Text<32> FolderName_{};
    int32_t ImgSeq_{};
};
ZELK_RECORD(LOTTERY_PRIZE_INFO, 101, PrizeRate_, WinRate_, RewardWhere_, Reward_Info_, LossReward_Info_, FolderName_,
            ImgSeq_);

namespace SendFunctions {

inline void ETC_Send_Lottery_Info() {
    SendPacket(CS_REQ_LOTTERY_INFO{});
}

inline void ETC_Send_Lottery_Use() {
    SendPacket(CS_REQ_LOTTERY_USE{});
}

}  // namespace SendFunctions
}  // namespace zelk
