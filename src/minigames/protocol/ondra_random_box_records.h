#pragma once

// The mascot's random box: up to three ways to pay, keys among them, and a prize that may be a collection card.

#include <array>
#include <cstdint>

#include "foundation/enums/declarations.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/packet.h"

namespace zelk {

namespace ETC2_MSG_C2S {
inline constexpr Number REQ_ONDRA_RANDOM_BOX_INFO{6};
inline constexpr Number REQ_ONDRA_RANDOM_BOX_USE{7};
}  // namespace ETC2_MSG_C2S

namespace ETC2_MSG_S2C {
inline constexpr Number RESULT_ONDRA_RANDOM_BOX_INFO{7};
inline constexpr Number RESULT_ONDRA_RANDOM_BOX_USE{8};
}  // namespace ETC2_MSG_S2C

namespace DEFINE_VAL {
inline constexpr int ONDRA_RANDOM_BOX_NEED_REWARD_TYPE_COUNT = 3;
}  // namespace DEFINE_VAL

// A payment option of type 0 is not offered.
struct SC_RST_ONDRA_RANDOM_BOX_INFO : Reply<Domain::Etc2, ETC2_MSG_S2C::RESULT_ONDRA_RANDOM_BOX_INFO> {
    uint8_t IsUse_{};
    std::array<uint8_t, DEFINE_VAL::ONDRA_RANDOM_BOX_NEED_REWARD_TYPE_COUNT> NeedRewardType_{};
    std::array<int32_t, DEFINE_VAL::ONDRA_RANDOM_BOX_NEED_REWARD_TYPE_COUNT> NeedRewardValue_{};
};
ZELK_RECORD(SC_RST_ONDRA_RANDOM_BOX_INFO, 26, IsUse_, NeedRewardType_, NeedRewardValue_);

// Result_ 0 is success. RewardToWhere_ 1 sent the prize to the mailbox; SubInfo_ names a card prize's card.
// UseValue_ and SubRewardType_ are not read.
struct SC_RST_ONDRA_RANDOM_BOX_USE : Reply<Domain::Etc2, ETC2_MSG_S2C::RESULT_ONDRA_RANDOM_BOX_USE> {
    uint8_t Result_{};
    uint8_t UseType_{};
    int32_t UseValue_{};
    int64_t UseResultValue_{};
    uint8_t RewardToWhere_{};
    uint8_t RewardType_{};
    uint8_t SubInfo_{};
    uint8_t SubRewardType_{};
    int64_t RewardValue_{};
    int64_t ResultValue_{};
};
ZELK_RECORD(SC_RST_ONDRA_RANDOM_BOX_USE, 44, Result_, UseType_, UseValue_, UseResultValue_, RewardToWhere_, RewardType_,
            SubInfo_, SubRewardType_, RewardValue_, ResultValue_);

struct CS_REQ_ONDRA_RANDOM_BOX_INFO : Request<Domain::Etc2, ETC2_MSG_C2S::REQ_ONDRA_RANDOM_BOX_INFO> {
    int64_t Reserved_{};
};
ZELK_RECORD(CS_REQ_ONDRA_RANDOM_BOX_INFO, 20, Reserved_);

// RewardType_ is the currency of the chosen payment option.
struct CS_REQ_ONDRA_RANDOM_BOX_USE : Request<Domain::Etc2, ETC2_MSG_C2S::REQ_ONDRA_RANDOM_BOX_USE> {
    uint8_t RandomBoxIndex_{};
    uint8_t RewardType_{};
    int64_t Reserved2_Int64{};
};
ZELK_RECORD(CS_REQ_ONDRA_RANDOM_BOX_USE, 22, RandomBoxIndex_, RewardType_, Reserved2_Int64);

namespace SendFunctions {

void ETC2_Send_Req_Ondra_RandomBox_Info();
void ETC2_Send_Req_RandomBox_Use(uint8_t rewardType);

}  // namespace SendFunctions
}  // namespace zelk
