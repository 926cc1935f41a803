/*
 * Declares the chance item messages, the state kept from them and the calls that ask for them. An
 * info reply replaces the whole kept record, while the other replies change at most single fields
 * of it, so the getters answer from whatever came last. The senders stand apart from the manager
 * and do not touch its state.
 */
#pragma once

#include <array>
#include <boost/describe/enum.hpp>

#include "foundation/base_singleton.h"
#include "foundation/enums/declarations.h"
#include "foundation/enums/enum_numbers.h"
#include "net/wire/packet.h"

namespace zelk {

struct SC_RST_CHANCE_ITEM_GAME_RESULT;

namespace ETC_MSG_C2S {
inline constexpr Number REQ_CHANCE_ITEM_INFO{56};
inline constexpr Number REQ_CHANCE_ITEM_USE{57};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_CHANCE_ITEM_INFO{71};
inline constexpr Number RESULT_CHANCE_ITEM_BUY{72};
inline constexpr Number RESULT_CHANCE_ITEM_USE{73};
}  // namespace ETC_MSG_S2C

// Result_ of the use reply is cast to this, so the order is the wire value: SUCCEED is 0, NOT_NOW
// is 2 and CANCLE is 6. A name put in the middle would shift the meaning of those after it.
BOOST_DEFINE_FIXED_ENUM_CLASS(CHANCE_ITEM_USE_RESULT, uint8_t, SUCCEED, NOT_ENOUGH, NOT_NOW, AREADY, NOT_TABLE_STATUS,
                              UNKNOWN, CANCLE)

struct SC_RST_CHANCE_ITEM_INFO : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_CHANCE_ITEM_INFO> {
    uint8_t IsUse_{};
    // By GAME_TYPE.
    std::array<uint8_t, 20> IsUse_InGame_{};
    int32_t CurValue_{};
};
// The fields take 1 + 20 + 4 = 25 bytes and the number is 35; the other replies here also stand 10
// above their fields, and the requests 12. To keep that difference, a field of another size takes
// another number.
ZELK_RECORD(SC_RST_CHANCE_ITEM_INFO, 35, IsUse_, IsUse_InGame_, CurValue_);

struct SC_RST_CHANCE_ITEM_BUY : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_CHANCE_ITEM_BUY> {
    int32_t AddValue_{};
    int32_t CurValue_{};
};
ZELK_RECORD(SC_RST_CHANCE_ITEM_BUY, 18, AddValue_, CurValue_);

struct SC_RST_CHANCE_ITEM_USE : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_CHANCE_ITEM_USE> {
    uint8_t Result_{};
    int32_t UseValue_{};
    int32_t CurValue_{};
};
ZELK_RECORD(SC_RST_CHANCE_ITEM_USE, 19, Result_, UseValue_, CurValue_);

struct CS_REQ_CHANCE_ITEM_INFO : Request<Domain::Etc, ETC_MSG_C2S::REQ_CHANCE_ITEM_INFO> {
    int64_t Reserved1_{};
};
ZELK_RECORD(CS_REQ_CHANCE_ITEM_INFO, 20, Reserved1_);

struct CS_REQ_CHANCE_ITEM_USE : Request<Domain::Etc, ETC_MSG_C2S::REQ_CHANCE_ITEM_USE> {
    uint8_t UseOrCancel_{};
    int64_t Reserved1_{};
};
ZELK_RECORD(CS_REQ_CHANCE_ITEM_USE, 21, UseOrCancel_, Reserved1_);

// The player's chance items, which are used at a table for a reward at the end of that game. The replies go on to
// the table that is open, if it is one of the six card tables.
class ChanceItemManager_ETC : public BaseSingleton<ChanceItemManager_ETC> {
public:
    bool IsUse() const { return SC_RST_CHANCE_ITEM_INFO_.IsUse_ == 1; }
    bool IsUse_InGame(GAME_TYPE game) const;
    int32_t CurValue() const { return SC_RST_CHANCE_ITEM_INFO_.CurValue_; }

    void Receive_Chance_Item_Info(const SC_RST_CHANCE_ITEM_INFO& record) { SC_RST_CHANCE_ITEM_INFO_ = record; }
    void Receive_Chance_Item_Buy(const SC_RST_CHANCE_ITEM_BUY& record);
    void Receive_Chance_Item_Use(const SC_RST_CHANCE_ITEM_USE& record);
    void Receive_Chance_Item_Game_Result(const SC_RST_CHANCE_ITEM_GAME_RESULT& record);

private:
    // Starts zeroed, so until a reply comes IsUse() is false and CurValue() is 0.
    SC_RST_CHANCE_ITEM_INFO SC_RST_CHANCE_ITEM_INFO_;
};

namespace SendFunctions {
void ETC_Send_Chance_Item_Info();
void ETC_Send_Chance_Item_Use(uint8_t UseOrCancel);
}  // namespace SendFunctions

}  // namespace zelk
