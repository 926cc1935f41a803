#pragma once

// The card collection: the 52 cards of a deck and a joker, won from rewards of kind CARD_COLLECTION.

#include <array>
#include <cstdint>

#include "net/route.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace ETC2_MSG_C2S {
inline constexpr Number REQ_CARD_COLLECTION_INFO{5};
}  // namespace ETC2_MSG_C2S

namespace ETC2_MSG_S2C {
inline constexpr Number RESULT_CARD_COLLECTION_INFO{5};
inline constexpr Number RESULT_CARD_COLLECTION_ADD{6};
}  // namespace ETC2_MSG_S2C

namespace DEFINE_VAL {
// 0 to 51 are the deck, thirteen a suit; 52 is the joker.
inline constexpr int CARD_COLLECTION_CARD_MAX = 53;
}  // namespace DEFINE_VAL

struct CS_REQ_CARD_COLLECTION_INFO : Request<Domain::Etc2, ETC2_MSG_C2S::REQ_CARD_COLLECTION_INFO> {
    int64_t Reserved_{};
};
ZELK_RECORD(CS_REQ_CARD_COLLECTION_INFO, 20, Reserved_);

using CardCounts = std::array<uint8_t, DEFINE_VAL::CARD_COLLECTION_CARD_MAX>;

// The whole collection. The reward fields travel but nothing shows them.
struct SC_RST_CARD_COLLECTION_INFO : Reply<Domain::Etc2, ETC2_MSG_S2C::RESULT_CARD_COLLECTION_INFO> {
    uint8_t IsUse_{};
    int32_t Card_Max_{};
    CardCounts Card_Count_{};  // how many of each card are held
    REWARD_TYPE Card_RewardType_{};
    int64_t Card_RewardValue_{};
    REWARD_TYPE AllCard_RewardType_{};
    int64_t AllCard_RewardValue_{};
};
ZELK_RECORD(SC_RST_CARD_COLLECTION_INFO, 86, IsUse_, Card_Max_, Card_Count_, Card_RewardType_, Card_RewardValue_,
            AllCard_RewardType_, AllCard_RewardValue_);

// Cards of one number received.
struct SC_RST_CARD_COLLECTION_ADD : Reply<Domain::Etc2, ETC2_MSG_S2C::RESULT_CARD_COLLECTION_ADD> {
    uint8_t Card_Number_{};
    uint8_t Card_Count_{};
    REWARD_TYPE Card_RewardType_{};
    int64_t Card_RewardValue_{};
};
ZELK_RECORD(SC_RST_CARD_COLLECTION_ADD, 21, Card_Number_, Card_Count_, Card_RewardType_, Card_RewardValue_);

namespace SendFunctions {
void ETC2_Send_Req_CardCollection_Info();
}  // namespace SendFunctions

RouteTable cardCollectionRoutes();

}  // namespace zelk
