#pragma once

// The card backs that a player owns, each for a time.

#include "net/wire/packet.h"

namespace zelk {

namespace LOBBY_MSG_S2C {
inline constexpr Number HAVE_ITEM_DATA_LIST{39};
inline constexpr Number ADD_ITEM_DATA_LIST{40};
}  // namespace LOBBY_MSG_S2C

namespace ETC_MSG_C2S {
inline constexpr Number REQ_CARD_ITEM_USE_CARD_CHANGE{80};
}  // namespace ETC_MSG_C2S

struct ITEM_CARD_DATA_INFO {
    int32_t ItemIndex_{};  // 0 marks an empty slot
    int64_t LeftSec_{};
};
ZELK_RECORD(ITEM_CARD_DATA_INFO, 12, ItemIndex_, LeftSec_);

struct SC_HAVE_ITEM_LIST : Reply<Domain::Lobby, LOBBY_MSG_S2C::HAVE_ITEM_DATA_LIST> {
    std::array<ITEM_CARD_DATA_INFO, 50> ItemList_{};
    uint8_t UseCardIndex_{};
};
ZELK_RECORD(SC_HAVE_ITEM_LIST, 611, ItemList_, UseCardIndex_);

struct SC_ADD_ITEM_LIST : Reply<Domain::Lobby, LOBBY_MSG_S2C::ADD_ITEM_DATA_LIST> {
    ITEM_CARD_DATA_INFO ItemList_{};
};
ZELK_RECORD(SC_ADD_ITEM_LIST, 22, ItemList_);

// It has no reply.
struct CS_REQ_CARD_ITEM_USE_CARD_CHANGE : Request<Domain::Etc, ETC_MSG_C2S::REQ_CARD_ITEM_USE_CARD_CHANGE> {
    uint8_t CardIndex_{};
};
ZELK_RECORD(CS_REQ_CARD_ITEM_USE_CARD_CHANGE, 13, CardIndex_);

}  // namespace zelk
