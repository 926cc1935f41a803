/*
 * Fills two item lists from server records, looks items up in the first and works out the
 * discounted price of an item of the second. The arrival of the second list also starts the
 * billing of the market, so it relies on the in-app key held by ShopInfoManager. The requests for
 * both lists are sent from here too.
 */
#include "shop/store_info_manager.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/core/log.h"
#include "foundation/const_values.h"
#include "foundation/enums/open_market_type.h"
#include "foundation/services/qv_log_manager.h"
#include "net/send_functions.h"
#include "purchase/protocol/onestore_records.h"
#include "purchase/store/qv_druvon_manager.h"
#include "shop/shop_info_manager.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

// A category without a name in the enum gives "?", so an unknown value from the server can still
// be logged.
std::string storeCategoryName(uint8_t category) {
    return boost::describe::enum_to_string(static_cast<STORE_CATEGORY>(category), "?");
}

}  // namespace

void StoreInfoManager::New_AddStoreItem(const SC_RST_STORE_LIST_NEW& list) {
    log::info("== New_AddStoreItem == : {}", list.Count_);
    std::string line = ui::format("== New_AddStoreItem cnt : {0}", list.Count_);
    for (const STORE_ITEM_DATA_NEW& item : list.StoreItemList_) {
        // A Seq_ of 0 ends the filled part of the list, and whatever follows it is skipped. Count_
        // is only logged and does not bound the loop.
        if (item.Seq_ == 0) break;
        New_Item_List_.put(item);
        line += ui::format(" Category_ : {0} ItemKey_ : {1} Seq_ : {2}", storeCategoryName(item.Category_),
                           std::string(item.ItemKey_), item.Seq_);
    }
    QvLogManager::GetInst()->Web_Log(line);
}

void StoreInfoManager::New_Second_AddStoreItem(const SC_RST_STORE_LIST_NEW_SECOND& list) {
    log::info("== New_Second_AddStoreItem == : {}", list.Count_);
    std::string line = ui::format("== New_Second_AddStoreItem cnt : {0}", list.Count_);
    for (const STORE_ITEM_DATA_NEW_SECOND& item : list.StoreItemList_) {
        if (item.Seq_ == 0) break;
        NewSecond_Item_List_.put(item);
        line += ui::format(" Category_ : {0} Seq_ : {1}", storeCategoryName(item.Category_), item.Seq_);
    }
    QvLogManager::GetInst()->Web_Log(line);
    if (ConstValues::MarketType_ == OPEN_MARKET_TYPE::M_ONESTORE) {
        SendFunctions::Reg_OneStore_Info();
    } else {
        // The key is read at this moment; one that arrives later is not passed on by this call.
        QvDruvonManager::Instance().InitInApp(ShopInfoManager::Instance().InAppKey_);
    }
}

const STORE_ITEM_DATA_NEW* StoreInfoManager::New_GetItemData(STORE_CATEGORY Category, uint8_t Category_Index) const {
    const STORE_ITEM_DATA_NEW* found = nullptr;
    New_Item_List_.forEach([&](const STORE_ITEM_DATA_NEW& item) {
        // forEach runs through the whole list, so the test of found keeps the first match; without
        // a match the result is null.
        if (!found && item.Category_ == toInt(Category) && item.Category_Index_ == Category_Index) found = &item;
    });
    return found;
}

const STORE_ITEM_DATA_NEW* StoreInfoManager::New_GetItemData(std::string_view itemid) const {
    const STORE_ITEM_DATA_NEW* found = nullptr;
    New_Item_List_.forEach([&](const STORE_ITEM_DATA_NEW& item) {
        if (!found && item.ItemKey_ == itemid) found = &item;
    });
    return found;
}

int64_t StoreInfoManager::amountToPay(const STORE_ITEM_DATA_NEW_SECOND& item) {
    // The tenth is rounded down before it is multiplied: 1999 gives 199, so 30 percent off leaves
    // 1999 - 597 = 1402.
    const int64_t tenth = item.PayValue_ / 10;
    switch (static_cast<STORE_EVENT_STATUS>(item.EventStatus_)) {
        case STORE_EVENT_STATUS::DISCOUNT_10: return item.PayValue_ - tenth;
        case STORE_EVENT_STATUS::DISCOUNT_20: return item.PayValue_ - 2 * tenth;
        case STORE_EVENT_STATUS::DISCOUNT_30: return item.PayValue_ - 3 * tenth;
        case STORE_EVENT_STATUS::DISCOUNT_40: return item.PayValue_ - 4 * tenth;
        // Halved directly rather than by five tenths: 1999 gives 999, where tenths would leave
        // 1004.
        case STORE_EVENT_STATUS::DISCOUNT_50: return item.PayValue_ / 2;
        // Any other status, known or not, pays the full amount.
        default: return item.PayValue_;
    }
}

void SendFunctions::ETC_Send_StoreInfoNew() {
    SendPacket(CS_REQ_STORE_INFO_NEW{});
}

void SendFunctions::ETC_Send_StoreInfoNewSecond() {
    SendPacket(CS_REQ_STORE_INFO_NEW_SECOND{});
}

}  // namespace zelk
