#pragma once

#include <array>

#include "foundation/base_singleton.h"
#include "foundation/enums/declarations.h"
#include "foundation/enums/enum_numbers.h"
#include "net/wire/packet.h"

namespace zelk {

namespace ETC_MSG_C2S {
inline constexpr Number REQ_CHANCE_ITEM_USE{57};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_CHANCE_ITEM_INFO{71};
}  // namespace ETC_MSG_S2C

struct SC_RST_CHANCE_ITEM_INFO : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_CHANCE_ITEM_INFO> {
    uint8_t IsUse_{};
    // By GAME_TYPE.
    std::array<uint8_t, 20> IsUse_InGame_{};
    int32_t CurValue_{};
};
ZELK_RECORD(SC_RST_CHANCE_ITEM_INFO, 35, IsUse_, IsUse_InGame_, CurValue_);

struct CS_REQ_CHANCE_ITEM_USE : Request<Domain::Etc, ETC_MSG_C2S::REQ_CHANCE_ITEM_USE> {
    uint8_t UseOrCancel_{};
    int64_t Reserved1_{};
};
ZELK_RECORD(CS_REQ_CHANCE_ITEM_USE, 21, UseOrCancel_, Reserved1_);

// The player's chance items, which are used at a table for a reward at the end of that game.
class ChanceItemManager_ETC : public BaseSingleton<ChanceItemManager_ETC> {
public:
    bool IsUse() const { return SC_RST_CHANCE_ITEM_INFO_.IsUse_ == 1; }
    bool IsUse_InGame(GAME_TYPE game) const { return SC_RST_CHANCE_ITEM_INFO_.IsUse_InGame_.at(toInt(game)) == 1; }
    int32_t CurValue() const { return SC_RST_CHANCE_ITEM_INFO_.CurValue_; }

    void Receive_Chance_Item_Info(const SC_RST_CHANCE_ITEM_INFO& record) { SC_RST_CHANCE_ITEM_INFO_ = record; }

private:
    SC_RST_CHANCE_ITEM_INFO SC_RST_CHANCE_ITEM_INFO_;
};

namespace SendFunctions {
void ETC_Send_Chance_Item_Use(uint8_t UseOrCancel);
}

}  // namespace zelk
