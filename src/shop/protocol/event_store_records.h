#pragma once

// The two event-store lists that the server sends unasked: the event shop's items, and the items of the bank page and
// the slots' unlock list.

#include <array>
#include <cstdint>

#include "net/wire/packet.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace DEFINE_VAL {
inline constexpr int STORE_ITEM_COUNT_NEW = 20;
inline constexpr int STORE_ITEM_COUNT_NEW_SECOND = 40;
inline constexpr int STORE_ITEM_NEW_KEY_LENGTH = 64;
}  // namespace DEFINE_VAL

namespace ETC_MSG_C2S {
inline constexpr Number REQ_STORE_INFO_NEW{31};
inline constexpr Number REQ_STORE_INFO_NEW_SECOND{35};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_STORE_INFO_NEW{42};
inline constexpr Number RESULT_STORE_INFO_NEW_SECOND{46};
}  // namespace ETC_MSG_S2C

using StoreListRewards = std::array<REWARD_INFO, 10>;

// An item of the first list; Seq_ 0 marks an empty slot.
struct STORE_ITEM_DATA_NEW {
    uint8_t Seq_{};
    Text<DEFINE_VAL::STORE_ITEM_NEW_KEY_LENGTH> ItemKey_{};
    int64_t PayValue_{};
    uint8_t Category_{};
    uint8_t Category_Index_{};
    uint8_t EventStatus_{};
    StoreListRewards Reward_List_{};
};
ZELK_RECORD(STORE_ITEM_DATA_NEW, 252, Seq_, ItemKey_, PayValue_, Category_, Category_Index_, EventStatus_,
            Reward_List_);

// An item of the second list, whose price a discount status may lower.
struct STORE_ITEM_DATA_NEW_SECOND {
    uint8_t Seq_{};
    uint8_t Need_Type_{};
    int64_t PayValue_{};
    uint8_t Category_{};
    uint8_t Category_Index_{};
    uint8_t EventStatus_{};
    StoreListRewards Reward_List_{};
};
ZELK_RECORD(STORE_ITEM_DATA_NEW_SECOND, 123, Seq_, Need_Type_, PayValue_, Category_, Category_Index_, EventStatus_,
            Reward_List_);

using CS_REQ_STORE_INFO_NEW = Request<Domain::Etc, ETC_MSG_C2S::REQ_STORE_INFO_NEW>;
using CS_REQ_STORE_INFO_NEW_SECOND = Request<Domain::Etc, ETC_MSG_C2S::REQ_STORE_INFO_NEW_SECOND>;

// Count_ is what the server filled; the first empty slot ends the list whatever it says.
struct SC_RST_STORE_LIST_NEW : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_STORE_INFO_NEW> {
    uint8_t Count_{};
    std::array<STORE_ITEM_DATA_NEW, DEFINE_VAL::STORE_ITEM_COUNT_NEW> StoreItemList_{};
};
ZELK_RECORD(SC_RST_STORE_LIST_NEW, 5051, Count_, StoreItemList_);

struct SC_RST_STORE_LIST_NEW_SECOND : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_STORE_INFO_NEW_SECOND> {
    uint8_t Count_{};
    std::array<STORE_ITEM_DATA_NEW_SECOND, DEFINE_VAL::STORE_ITEM_COUNT_NEW_SECOND> StoreItemList_{};
};
ZELK_RECORD(SC_RST_STORE_LIST_NEW_SECOND, 4931, Count_, StoreItemList_);

namespace SendFunctions {
// No flow of the game sends these: the server sends the lists when it will.
void ETC_Send_StoreInfoNew();
void ETC_Send_StoreInfoNewSecond();
}  // namespace SendFunctions

}  // namespace zelk
