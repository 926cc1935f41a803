#pragma once

// The shop's catalogues as the game server sends them after login: items bought in a store, items bought with game
// money, special offers, the gem store, the bonus rates and the lobby's event-shop notice.

#include <array>
#include <boost/describe/enum.hpp>
#include <cstdint>

#include "net/wire/packet.h"

namespace zelk {

namespace DEFINE_VAL {
inline constexpr int STORE_ITEM_KEY_LENGTH = 32;
inline constexpr int STORE_ITEM_REWARD_COUNT = 10;
inline constexpr int STORE_MAX_ITEM_COUNT = 10;
inline constexpr int STORE_ITEM_SPECIAL_IMAGE_URL_MAX = 128;
inline constexpr int STORE_BONUS_TYPE_COUNT = 10;
}  // namespace DEFINE_VAL

BOOST_DEFINE_FIXED_ENUM_CLASS(STORE_CATEGORY, uint8_t, NORMAL, PACKAGE, MONTH, ACCESORY, ETC, EVENT, SLOT, CHANCE_ITEM,
                              CHANGE_NICK)
BOOST_DEFINE_FIXED_ENUM_CLASS(STORE_EVENT_STATUS, uint8_t, NORMAL, PERIOD_EVENT, NEW_USER, ONCE, DISCOUNT_10,
                              DISCOUNT_20, DISCOUNT_30, DISCOUNT_40, DISCOUNT_50, PLUS_10, PLUS_20, PLUS_30, PLUS_40,
                              PLUS_50, PLUS_100)
// Which catalogue a purchase refers to.
BOOST_DEFINE_FIXED_ENUM_CLASS(STORE_ITEM_BUY_TYPE, uint8_t, NONE, SIBT_INAPP, SIBT_SPECIAL, SIBT_SHOP)
BOOST_DEFINE_FIXED_ENUM_CLASS(STORE_ITEM_IS_USE_TYPE, uint8_t, SIIUT_NOTUSE, SIIUT_USE)
BOOST_DEFINE_FIXED_ENUM_CLASS(STORE_ITEM_EVENT_FOLLOW_TYPE, uint8_t, SIEF_NO, SIEF_FOLLOW)
// The slots of the bonus rates.
BOOST_DEFINE_FIXED_ENUM_CLASS(STORE_BONUS_TYPE, uint8_t, SBT_BUY_1, SBT_BUY_2, SBT_BUY_3, SBT_BUY_5, SBT_ALLIN,
                              SBT_FAMILY, SBT_VIP, SBT_SPECIAL, SBT_RES1, SBT_RES2, SBT_COUNT)

namespace STORE_MSG_C2S {
inline constexpr Number REQ_STORE_ITEM_INAPP_LIST{0};
inline constexpr Number REQ_STORE_ITEM_SHOP_LIST{1};
inline constexpr Number REQ_STORE_ITEM_SPECIAL_LIST{2};
inline constexpr Number REQ_GEMSTORE_ITEM_LIST{9};
inline constexpr Number REQ_BONUS_INFO{13};
}  // namespace STORE_MSG_C2S

namespace STORE_MSG_S2C {
inline constexpr Number RESULT_STORE_ITEM_INAPP_LIST{0};
inline constexpr Number RESULT_STORE_ITEM_INAPP_LIST_FINISH{1};
inline constexpr Number RESULT_STORE_ITEM_SHOP_LIST{2};
inline constexpr Number RESULT_STORE_ITEM_SHOP_LIST_FINISH{3};
inline constexpr Number RESULT_STORE_ITEM_SPECIAL_LIST{4};
inline constexpr Number RESULT_STORE_ITEM_SPECIAL_LIST_FINISH{5};
inline constexpr Number STORE_ITEM_EVENT_STATUS_CHANGE_INAPP{11};
inline constexpr Number STORE_ITEM_EVENT_STATUS_CHANGE_SPECIAL{12};
inline constexpr Number RESULT_GEMSTORE_ITEM_LIST{14};
inline constexpr Number RESULT_GEMSTORE_ITEM_LIST_FINISH{16};
inline constexpr Number RESULT_BONUS_INFO{19};
}  // namespace STORE_MSG_S2C

namespace LOBBY_MSG_S2C {
inline constexpr Number EVENT_BUY_INFO{87};
}  // namespace LOBBY_MSG_S2C

// One reward of an item. A RewardType_ of 0 is an empty row.
struct STORE_REWARD_INFO {
    uint8_t FollowEvent_{};
    uint8_t RewardType_{};
    uint8_t SubInfo_{};
    uint8_t SubRewardType_{};
    int64_t RewardValue_{};
    uint8_t IsShow_{};
    std::array<uint8_t, 9> Reserved_{};
};
ZELK_RECORD(STORE_REWARD_INFO, 22, FollowEvent_, RewardType_, SubInfo_, SubRewardType_, RewardValue_, IsShow_,
            Reserved_);

using StoreRewards = std::array<STORE_REWARD_INFO, DEFINE_VAL::STORE_ITEM_REWARD_COUNT>;

// An item bought with real money through a store. ItemIndex_ 0 is an empty slot; with Category_ it is the key.
struct STORE_ITEM_INAPP {
    uint8_t ItemIndex_{};
    uint8_t IsUse_{};
    Text<DEFINE_VAL::STORE_ITEM_KEY_LENGTH> ItemKey_{};
    int32_t ItemCost_{};
    uint16_t TimeSale_BonusRate_{};
    uint16_t FirstSale_BonusRate_{};
    uint32_t EventUnixTime_Start{};
    uint32_t EventUnixTime_End{};
    StoreRewards Reward_Info_{};
    uint8_t Category_{};
    uint8_t Category_Index_{};
    uint8_t RewardCount_{};
    uint8_t EventStatus_{};
    std::array<uint8_t, 9> Reserved_{};
};
ZELK_RECORD(STORE_ITEM_INAPP, 317, ItemIndex_, IsUse_, ItemKey_, ItemCost_, TimeSale_BonusRate_, FirstSale_BonusRate_,
            EventUnixTime_Start, EventUnixTime_End, Reward_Info_, Category_, Category_Index_, RewardCount_,
            EventStatus_, Reserved_);

// An item bought with chips, tokens or ZelkPoint, as ItemCost_RewardType_ says.
struct STORE_ITEM_SHOP {
    uint8_t ItemIndex_{};
    uint8_t IsUse_{};
    uint8_t ItemCost_RewardType_{};
    int32_t ItemCost_Value_{};
    uint16_t TimeSale_BonusRate_{};
    uint16_t FirstSale_BonusRate_{};
    uint32_t EventUnixTime_Start{};
    uint32_t EventUnixTime_End{};
    StoreRewards Reward_Info_{};
    uint8_t Category_{};
    uint8_t Category_Index_{};
    uint8_t RewardCount_{};
    std::array<uint8_t, 10> Reserved_{};
};
ZELK_RECORD(STORE_ITEM_SHOP, 252, ItemIndex_, IsUse_, ItemCost_RewardType_, ItemCost_Value_, TimeSale_BonusRate_,
            FirstSale_BonusRate_, EventUnixTime_Start, EventUnixTime_End, Reward_Info_, Category_, Category_Index_,
            RewardCount_, Reserved_);

// A special offer in a store: Identifier_ 1 to 99 for a first purchase, 100 and above for a timed one; 0 is an
// empty slot.
struct STORE_ITEM_SPECIAL {
    uint8_t ItemIndex_{};
    Text<DEFINE_VAL::STORE_ITEM_KEY_LENGTH> ItemKey_{};
    int32_t ItemCost_Ori_{};
    int32_t ItemCost_{};
    uint32_t EventUnixTime_Start{};
    uint32_t EventUnixTime_End{};
    StoreRewards Reward_Info_{};
    uint8_t RewardCount_{};
    Text<DEFINE_VAL::STORE_ITEM_SPECIAL_IMAGE_URL_MAX> ImageUrl_{};
    uint8_t EventStatus_{};
    int32_t Identifier_{};
    uint16_t MaxBuyCount_{};
    uint16_t CurBuyCount_{};
    uint8_t Reserved_{};
};
ZELK_RECORD(STORE_ITEM_SPECIAL, 572, ItemIndex_, ItemKey_, ItemCost_Ori_, ItemCost_, EventUnixTime_Start,
            EventUnixTime_End, Reward_Info_, RewardCount_, ImageUrl_, EventStatus_, Identifier_, MaxBuyCount_,
            CurBuyCount_, Reserved_);

// An item of the gem store, with a purchase limit.
struct GEMSTORE_ITEM {
    uint8_t ItemIndex_{};
    uint8_t ItemCost_RewardType_{};
    int32_t ItemCost_Value_{};
    StoreRewards Reward_Info_{};
    uint8_t Category_{};
    uint8_t Category_Index_{};
    uint8_t RewardCount_{};
    uint8_t CanBuyCount_{};
    uint8_t BoughtCount_{};
};
ZELK_RECORD(GEMSTORE_ITEM, 231, ItemIndex_, ItemCost_RewardType_, ItemCost_Value_, Reward_Info_, Category_,
            Category_Index_, RewardCount_, CanBuyCount_, BoughtCount_);

// Of the protocol's vocabulary; no message that the client hears carries it.
struct GEMSTORE_ITEM_BOUGHT {
    uint8_t ItemIndex_{};
    int32_t Bought_{};
};
ZELK_RECORD(GEMSTORE_ITEM_BOUGHT, 5, ItemIndex_, Bought_);

using CS_REQ_STORE_ITEM_INAPP_LIST = Request<Domain::Shop, STORE_MSG_C2S::REQ_STORE_ITEM_INAPP_LIST>;
using CS_REQ_STORE_ITEM_SHOP_LIST = Request<Domain::Shop, STORE_MSG_C2S::REQ_STORE_ITEM_SHOP_LIST>;
using CS_REQ_STORE_ITEM_SPECIAL_LIST = Request<Domain::Shop, STORE_MSG_C2S::REQ_STORE_ITEM_SPECIAL_LIST>;
using CS_REQ_GEMSTORE_ITEM_LIST = Request<Domain::Shop, STORE_MSG_C2S::REQ_GEMSTORE_ITEM_LIST>;
using CS_REQ_BONUS_INFO = Request<Domain::Shop, STORE_MSG_C2S::REQ_BONUS_INFO>;

struct SC_RST_STORE_ITEM_LIST_INAPP : Reply<Domain::Shop, STORE_MSG_S2C::RESULT_STORE_ITEM_INAPP_LIST> {
    std::array<STORE_ITEM_INAPP, DEFINE_VAL::STORE_MAX_ITEM_COUNT> ItemList_{};
};
ZELK_RECORD(SC_RST_STORE_ITEM_LIST_INAPP, 3180, ItemList_);

struct SC_RST_STORE_ITEM_LIST_INAPP_FINISH : Reply<Domain::Shop, STORE_MSG_S2C::RESULT_STORE_ITEM_INAPP_LIST_FINISH> {
    // The player's purchases through the stores so far.
    int32_t TotalBuyCount_{};
    Text<DEFINE_VAL::STORE_ITEM_SPECIAL_IMAGE_URL_MAX> FirstPurchaseImageUrl_{};
    Text<DEFINE_VAL::STORE_ITEM_SPECIAL_IMAGE_URL_MAX> TimeSaleImageUrl_{};
};
ZELK_RECORD(SC_RST_STORE_ITEM_LIST_INAPP_FINISH, 530, TotalBuyCount_, FirstPurchaseImageUrl_, TimeSaleImageUrl_);

struct SC_RST_STORE_ITEM_LIST_SHOP : Reply<Domain::Shop, STORE_MSG_S2C::RESULT_STORE_ITEM_SHOP_LIST> {
    std::array<STORE_ITEM_SHOP, DEFINE_VAL::STORE_MAX_ITEM_COUNT> ItemList_{};
};
ZELK_RECORD(SC_RST_STORE_ITEM_LIST_SHOP, 2530, ItemList_);

// Whatever its body, nothing of it is read.
using SC_RST_STORE_ITEM_SHOP_LIST_FINISH = Reply<Domain::Shop, STORE_MSG_S2C::RESULT_STORE_ITEM_SHOP_LIST_FINISH>;

struct SC_RST_STORE_ITEM_LIST_SPECIAL : Reply<Domain::Shop, STORE_MSG_S2C::RESULT_STORE_ITEM_SPECIAL_LIST> {
    std::array<STORE_ITEM_SPECIAL, DEFINE_VAL::STORE_MAX_ITEM_COUNT> ItemList_{};
};
ZELK_RECORD(SC_RST_STORE_ITEM_LIST_SPECIAL, 5730, ItemList_);

struct SC_RST_STORE_ITEM_LIST_SPECIAL_FINISH
    : Reply<Domain::Shop, STORE_MSG_S2C::RESULT_STORE_ITEM_SPECIAL_LIST_FINISH> {
    // The offer that the player bought last; 0 or less for none.
    int32_t LastBuy_Identifier_{};
};
ZELK_RECORD(SC_RST_STORE_ITEM_LIST_SPECIAL_FINISH, 14, LastBuy_Identifier_);

struct SC_STORE_ITEM_EVENT_STATUS_CHANGE_INAPP
    : Reply<Domain::Shop, STORE_MSG_S2C::STORE_ITEM_EVENT_STATUS_CHANGE_INAPP> {
    std::array<STORE_ITEM_INAPP, 1> ItemList_{};
};
ZELK_RECORD(SC_STORE_ITEM_EVENT_STATUS_CHANGE_INAPP, 327, ItemList_);

struct SC_STORE_ITEM_EVENT_STATUS_CHANGE_SPECIAL
    : Reply<Domain::Shop, STORE_MSG_S2C::STORE_ITEM_EVENT_STATUS_CHANGE_SPECIAL> {
    std::array<STORE_ITEM_SPECIAL, 1> ItemList_{};
};
ZELK_RECORD(SC_STORE_ITEM_EVENT_STATUS_CHANGE_SPECIAL, 582, ItemList_);

struct SC_RST_GEMSTORE_ITEM_LIST : Reply<Domain::Shop, STORE_MSG_S2C::RESULT_GEMSTORE_ITEM_LIST> {
    std::array<GEMSTORE_ITEM, DEFINE_VAL::STORE_MAX_ITEM_COUNT> ItemList_{};
};
ZELK_RECORD(SC_RST_GEMSTORE_ITEM_LIST, 2320, ItemList_);

// Only the frame's header is read.
using SC_RST_GEMSTORE_ITEM_LIST_FINISH = Reply<Domain::Shop, STORE_MSG_S2C::RESULT_GEMSTORE_ITEM_LIST_FINISH>;

// Rates in percent by STORE_BONUS_TYPE, and the seconds that each still runs; below 0, without end.
struct SC_RST_STORE_BONUS_RATE : Reply<Domain::Shop, STORE_MSG_S2C::RESULT_BONUS_INFO> {
    std::array<int32_t, DEFINE_VAL::STORE_BONUS_TYPE_COUNT> Rates_{};
    std::array<int32_t, DEFINE_VAL::STORE_BONUS_TYPE_COUNT> LeftSec_{};
};
ZELK_RECORD(SC_RST_STORE_BONUS_RATE, 90, Rates_, LeftSec_);

// The event shop that the lobby may offer, and its item in the EVENT category of the event store.
struct SC_EVENT_BUY_INFO : Reply<Domain::Lobby, LOBBY_MSG_S2C::EVENT_BUY_INFO> {
    uint8_t Show_{};
    Text<DEFINE_VAL::STORE_ITEM_SPECIAL_IMAGE_URL_MAX> EventPicUrl_{};
    uint8_t Category_Index_{};
};
ZELK_RECORD(SC_EVENT_BUY_INFO, 270, Show_, EventPicUrl_, Category_Index_);

namespace SendFunctions {
void SHOP_Req_ItemInAppList();
void SHOP_Req_ItemShopList();
void SHOP_Req_ItemSpecialList();
// Empties the gem catalogue first, so that the lists that answer build it anew.
void SHOP_Req_GemItemShopList();
void SHOP_Req_BonusInfo();
}  // namespace SendFunctions

}  // namespace zelk
