#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "foundation/base_singleton.h"
#include "foundation/enums/enum_numbers.h"
#include "net/send_functions.h"
#include "purchase/protocol/in_app_exchange_records.h"
#include "shop/model/catalogue.h"
#include "shop/protocol/catalogue_records.h"
#include "shop/protocol/currency_purchase_records.h"
#include "shop/protocol/stamp_records.h"

namespace zelk {

// A bonus rate of the point shop. EndDate is in Unix seconds; 0 when the rate has no end.
struct CStoreBonusRate {
    int32_t Rate = 0;
    int64_t EndDate = 0;
    bool IsTimeLimit = false;

    bool operator==(const CStoreBonusRate&) const = default;
};

// The store catalogues that the server sends after login, kept for the whole run: the lookups of every shop window,
// cell, dialog and offer popup, which offer popup the lobby may show, and the start of the platform store.
class ShopInfoManager : public BaseSingleton<ShopInfoManager> {
public:
    // Building, from the commands of the shop domain.
    void AddStoreItem_InApp(const SC_RST_STORE_ITEM_LIST_INAPP& list);
    void Receive_StoreItemInAppFinish(const SC_RST_STORE_ITEM_LIST_INAPP_FINISH& finish);
    void AddStoreItem_Shop(const SC_RST_STORE_ITEM_LIST_SHOP& list);
    void AddStoreItem_InApp_Special(const SC_RST_STORE_ITEM_LIST_SPECIAL& list);
    void Receive_InApp_Special_Finish(const SC_RST_STORE_ITEM_LIST_SPECIAL_FINISH& finish);
    void AddStoreItem_GemShop(const SC_RST_GEMSTORE_ITEM_LIST& list);
    void AddStoreItem_GemShopFinish();
    void Receive_Change_InApp(const SC_STORE_ITEM_EVENT_STATUS_CHANGE_INAPP& change);
    void Receive_Change_InApp_Special(const SC_STORE_ITEM_EVENT_STATUS_CHANGE_SPECIAL& change);
    void RecieveBonusInfo(const SC_RST_STORE_BONUS_RATE& rates);
    // When the server ends its maintenance.
    void InitItemLimitNumber_GEMSTORE();
    void Delete_InApp_Special_Item(int32_t identifier);
    // Before the gem list is asked for again.
    void ClearGemShop() { GemShop_Item_List_.clear(); }

    // Purchases paid through a store: the start hands the purchase to the store of the market, each finish shows its
    // result. Defined with the purchase manager, in purchase/store/in_app_exchange.cpp.
    void Receive_InAppBuy_Start(const SC_RST_STORE_BUY_INAPP_START& reply);
    void Receive_InAppBuyFinish_AOS(const SC_RST_STORE_BUY_INAPP_FINISH_AOS& reply);
    void Receive_InAppBuyFinish_IOS(const SC_RST_STORE_BUY_INAPP_FINISH_IOS& reply);
    void Receive_InAppBuyFinish_ONESTORE(const SC_RST_STORE_BUY_INAPP_FINISH_ONESTORE& reply);
    void Receive_InAppBuyFinish_FACEBOOK(const SC_RST_STORE_BUY_INAPP_FINISH_FACEBOOK& reply);
    void Receive_InAppBuyFinish_Zidado(const SC_RST_STORE_BUY_INAPP_FINISH_ZIDADO& reply);
    void Receive_InAppBuyFinish_DEZEDI(const SC_RST_STORE_BUY_INAPP_FINISH_DEZEDI& reply);
    // Asks the server once a second, up to tryCnt times and under the wait circle, whether a purchase on the Dezedi
    // page has been paid, until a successful finish reply ends the wait. Run it on the component that asks.
    Routine CoRequestAgain_DEzedi(int tryCnt);

    // Purchases paid with game money.
    void Receive_BuyItem_SHOP(const SC_RST_STORE_BUY_SHOP& reply);
    void Receive_BuyItem_GEMSHOP(const SC_RST_GEMSTORE_BUY& reply);
    // The gem item whose buy button was pressed last; its counts take the purchase's reply.
    void SelectGemItem(const GEMSTORE_ITEM* item);

    bool isCategory_InApp(STORE_CATEGORY category) const { return InApp_Item_List_.has(toInt(category)); }
    const STORE_ITEM_INAPP* GetItemData_InApp(uint8_t ItemIndex) const { return InApp_Item_List_.find(ItemIndex); }
    const STORE_ITEM_INAPP* GetItemData_InApp(std::string_view itemid) const;
    int GetItemIndex_MaxTimeBonusRate_InApp() const;
    bool isInApp_TimeSale() const { return GetItemData_InApp_TimeSale() != nullptr; }
    const STORE_ITEM_INAPP* GetItemData_InApp_TimeSale() const;
    const STORE_ITEM_SHOP* GetItemData_SHOP(uint8_t ItemIndex) const { return Shop_Item_List_.find(ItemIndex); }
    const GEMSTORE_ITEM* GetItemData_GEMSTORE(uint8_t ItemIndex) const { return GemShop_Item_List_.find(ItemIndex); }
    bool isInApp_First_Purchase_Time() const { return GetItemData_InApp_First_Purchase() != nullptr; }
    const STORE_ITEM_SPECIAL* GetItemData_InApp_First_Purchase() const;
    bool isInApp_Special_Time() const { return GetItemData_InApp_Special() != nullptr; }
    const STORE_ITEM_SPECIAL* GetItemData_InApp_Special() const;
    const STORE_ITEM_SPECIAL* GetItemData_InApp_Special(std::string_view itemid) const;
    // The offer of that identifier as it stands now; none once it has gone. A window keeps the identifier, never the
    // record: the list grows and shrinks under it.
    const STORE_ITEM_SPECIAL* specialOffer(int32_t identifier) const;
    // 0 none, 1 the first-purchase offer, 2 the time sale, 3 the timed special offer.
    int GetShopEventPopUpType() const;

    // The running purchase bonuses in percent, added up; a rate whose end has passed is cleared on the way.
    int32_t GetRunningBonusRate();
    // The rate of one slot, 0 once its end has passed (and then cleared).
    int32_t RunningBonusRate(STORE_BONUS_TYPE slot);

    void Set_GamePlay() { bGamePlay_ = true; }
    void Set_FirstPurchase() { bFirstPurchase_ = true; }
    void Set_TimeSale() { bTimeSale_ = true; }
    void Set_InApp_Special() { bInApp_Special_ = true; }

    const Catalogue<STORE_ITEM_INAPP>& InApp_Item_List() const { return InApp_Item_List_; }
    const Catalogue<STORE_ITEM_SHOP>& Shop_Item_List() const { return Shop_Item_List_; }
    const Catalogue<GEMSTORE_ITEM>& GemShop_Item_List() const { return GemShop_Item_List_; }
    // In the order of their arrival.
    const std::vector<STORE_ITEM_SPECIAL>& InApp_Special_Item_List() const { return InApp_Special_Item_List_; }
    const std::vector<CStoreBonusRate>& List_StoreBonusRate() const { return List_StoreBonusRate_; }

    std::string InAppKey_;
    uint16_t FirstSale_BonusRate_ = 0;
    int32_t TotalBuyCount_ = 0;
    std::string FirstPurchaseImageUrl_;
    std::string TimeSaleImageUrl_;
    bool bGamePlay_ = false;
    bool bFirstPurchase_ = false;
    bool bTimeSale_ = false;
    bool bInApp_Special_ = false;
    bool bInAppSpecialFinish_Init_ = false;
    // A Dezedi purchase is still being asked about.
    bool NeedRequestAgain_DEzedi = false;

private:
    // Names every item and offer, with its price, for the store's own sheet.
    void listAtTheStores() const;
    void storeOffer(const STORE_ITEM_SPECIAL& offer);
    void startPlatformStore();
    void registerLaterKeys();
    // The running entry of the list, cleared once its end has passed.
    int32_t running(CStoreBonusRate& rate) const;

    Catalogue<STORE_ITEM_INAPP> InApp_Item_List_;
    Catalogue<STORE_ITEM_SHOP> Shop_Item_List_;
    Catalogue<GEMSTORE_ITEM> GemShop_Item_List_;
    std::vector<STORE_ITEM_SPECIAL> InApp_Special_Item_List_;
    std::vector<CStoreBonusRate> List_StoreBonusRate_;
    // Category and index of SelectedGemItem: the item itself goes when the gem list is asked for again.
    std::optional<std::pair<uint8_t, uint8_t>> SelectedGemItem;
};

}  // namespace zelk
