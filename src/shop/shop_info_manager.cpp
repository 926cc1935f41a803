/*
 * Holds the shop's catalogues, fills them from the server's replies and answers which item, offer
 * or bonus rate applies now. List replies add their rows to the held lists; the finish replies
 * then pass the products to the store layer, and the first finish of the special offers also
 * starts the platform's store. Later changes of a single item go into the same lists, register its
 * key and redraw the lobby's windows. Purchase replies close the wait circle, show the result and,
 * in the lobby, set the balance. The lookups return pointers into the held lists, or null, so use
 * one before another reply changes its list.
 */
#include "shop/shop_info_manager.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>

#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/open_market_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/qv_log_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "platform/store.h"
#include "purchase/protocol/onestore_records.h"
#include "purchase/store/one_store_manager.h"
#include "purchase/store/qv_druvon_manager.h"
#include "shop/panel_shop_korean.h"
#include "shop/panel_time_event_poup.h"
#include "shop/view/shop_look.h"

namespace zelk {
namespace {

bool inLobby() {
    return UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY;
}

// The byte comes from the server unchecked; one without an enumerator, such as 9, gives "?"
// instead of a null name.
std::string categoryName(uint8_t category) {
    return boost::describe::enum_to_string(static_cast<STORE_CATEGORY>(category), "?");
}

std::string rewardName(uint8_t type) {
    return boost::describe::enum_to_string(static_cast<REWARD_TYPE>(type), "?");
}

// Strictly inside the window, on the unsigned clock.
bool runs(uint32_t start, uint32_t end, uint32_t now) {
    // Both ends are excluded: with start 100 and end 200, it runs from 101 to 199.
    return start < now && now < end;
}

bool isFirstPurchaseOffer(int32_t identifier) {
    return identifier >= 1 && identifier <= 99;
}

void refreshLobbyOffers() {
    if (!inLobby()) return;
    sharedWindow<Panel_Time_Event_PoUp>().Set_STORE_ITEM_INAPP();
    sharedWindow<Panel_Time_Event_PoUp>().Set_STORE_ITEM_SPECIAL();
}

// Sets the balance that paid to what the server says is left; any other money changes nothing.
void setBalance(uint8_t money, int64_t value) {
    // The value is the whole new balance, not a difference, so applying the same reply twice does
    // no harm.
    auto& user = UserInfoManager::Instance();
    switch (static_cast<REWARD_TYPE>(money)) {
        case REWARD_TYPE::CHIP: user.Chip_ = value; break;
        case REWARD_TYPE::GEM: user.Gem_ = value; break;
        case REWARD_TYPE::ZELKPOINT: user.ZelkPoint_ = value; break;
        case REWARD_TYPE::CHIP_2: user.Chip2_ = value; break;
        default: break;
    }
}

void refreshLobbyMoney() {
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->RefreshUserInfo();
}

}  // namespace

void ShopInfoManager::AddStoreItem_InApp(const SC_RST_STORE_ITEM_LIST_INAPP& list) {
    std::string added;
    for (const STORE_ITEM_INAPP& item : list.ItemList_) {
        // Filled rows come first, so the first empty one ends the reply.
        if (item.ItemIndex_ == 0) break;
        // Keeps the highest first-sale rate over all the replies; a later list with lower rates
        // does not bring it down.
        FirstSale_BonusRate_ = std::max(FirstSale_BonusRate_, item.FirstSale_BonusRate_);
        InApp_Item_List_.put(item);
        added += ui::format(" Category_  : {0} ItemKey_   : {1} ItemIndex_ : {2}", categoryName(item.Category_),
                            std::string(item.ItemKey_), item.ItemIndex_);
    }
    // The count is of the catalogue's categories so far, not of the items in this reply.
    QvLogManager::GetInst()->Web_Log(
        ui::format("== AddStoreItemInApp cnt : {0}{1}", InApp_Item_List_.categories().size(), added));
}

namespace {

// What the store's own sheet names an item by: its money rewards with their amounts, the others by their kinds, and its
// price as the shop writes it.
void listAtTheStore(std::string_view key, const StoreRewards& rewards, int32_t won) {
    // At most two rewards go into the title, to which " + " is added only between them.
    constexpr size_t kNamed = 2;
    std::string title;
    size_t named = 0;
    for (const STORE_REWARD_INFO& reward : rewards) {
        const auto type = static_cast<REWARD_TYPE>(reward.RewardType_);
        // Unusable rows are skipped rather than ending the loop, so a reward after an empty row is
        // still named.
        if (type == REWARD_TYPE::NONE || reward.RewardValue_ <= 0 || named == kNamed) continue;
        const bool money = type == REWARD_TYPE::CHIP || type == REWARD_TYPE::GEM || type == REWARD_TYPE::ZELKPOINT ||
                           type == REWARD_TYPE::CHIP_2;
        const std::string kind = ConstFunctions::GetRewardTypeString(type);
        if (named++ > 0) title += " + ";
        title += money ? ui::format("{0} {1}", ConstFunctions::GetStringWith3Dot(reward.RewardValue_), kind) : kind;
    }
    platform::listProductDetails(std::string(key), {.title = title, .price = shop_look::storePrice(won)});
}

}  // namespace

// Goes over both lists each time, since either finish reply may come when the other list already
// holds products.
void ShopInfoManager::listAtTheStores() const {
    InApp_Item_List_.forEach(
        [](const STORE_ITEM_INAPP& item) { listAtTheStore(item.ItemKey_, item.Reward_Info_, item.ItemCost_); });
    for (const STORE_ITEM_SPECIAL& offer : InApp_Special_Item_List_)
        listAtTheStore(offer.ItemKey_, offer.Reward_Info_, offer.ItemCost_);
}

void ShopInfoManager::Receive_StoreItemInAppFinish(const SC_RST_STORE_ITEM_LIST_INAPP_FINISH& finish) {
    listAtTheStores();
    // The list is asked for once a login.
    QvDruvonManager::Instance().OnNewLogin();
    OneStoreManager_IAP::Instance().OnNewLogin();
    TotalBuyCount_ = finish.TotalBuyCount_;
    FirstPurchaseImageUrl_ = finish.FirstPurchaseImageUrl_;
    TimeSaleImageUrl_ = finish.TimeSaleImageUrl_;
}

// Adds one reply's rows to the items sold for game money. These have no store key, so nothing is
// listed or registered at a store.
void ShopInfoManager::AddStoreItem_Shop(const SC_RST_STORE_ITEM_LIST_SHOP& list) {
    std::string added;
    for (const STORE_ITEM_SHOP& item : list.ItemList_) {
        if (item.ItemIndex_ == 0) break;
        Shop_Item_List_.put(item);
        added += ui::format(" Category_  : {0} ItemIndex_ : {1} ItemCost_RewardType : {2} ItemCost_Value_ : {3}",
                            categoryName(item.Category_), item.ItemIndex_, rewardName(item.ItemCost_RewardType_),
                            item.ItemCost_Value_);
    }
    QvLogManager::GetInst()->Web_Log(
        ui::format("== AddStoreItem_Shop cnt : {0}{1}", Shop_Item_List_.categories().size(), added));
}

// Keeps one offer for each Identifier_: a known one is overwritten in its place, a new one goes to
// the end. Without the search, a repeated list would hold the same offer twice, and deleting or
// updating it would no longer concern a single entry.
void ShopInfoManager::storeOffer(const STORE_ITEM_SPECIAL& offer) {
    for (STORE_ITEM_SPECIAL& held : InApp_Special_Item_List_) {
        if (held.Identifier_ == offer.Identifier_) {
            held = offer;
            return;
        }
    }
    InApp_Special_Item_List_.push_back(offer);
}

void ShopInfoManager::AddStoreItem_InApp_Special(const SC_RST_STORE_ITEM_LIST_SPECIAL& list) {
    std::string added;
    for (const STORE_ITEM_SPECIAL& offer : list.ItemList_) {
        if (offer.Identifier_ == 0) break;
        storeOffer(offer);
        added += ui::format(" ItemKey_   : {0} ItemIndex_ : {1} Identifier_ : {2}", std::string(offer.ItemKey_),
                            offer.ItemIndex_, offer.Identifier_);
    }
    QvLogManager::GetInst()->Web_Log(
        ui::format("== AddStoreItem_InApp_Special cnt : {0}{1}", InApp_Special_Item_List_.size(), added));
    if (inLobby()) sharedWindow<Panel_Time_Event_PoUp>().Set_STORE_ITEM_SPECIAL();
}

// Ends the special-offer list. The first time in the manager's life it starts the store; each
// later time it only registers keys that may have been added.
void ShopInfoManager::Receive_InApp_Special_Finish(const SC_RST_STORE_ITEM_LIST_SPECIAL_FINISH& finish) {
    listAtTheStores();
    // Removed before the lobby is redrawn below, so that the offer bought last is not shown again.
    if (finish.LastBuy_Identifier_ >= 1) Delete_InApp_Special_Item(finish.LastBuy_Identifier_);
    if (!bInAppSpecialFinish_Init_) {
        startPlatformStore();
    } else {
        registerLaterKeys();
    }
    if (inLobby()) {
        refreshLobbyOffers();
        if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->Check_FirstPurchase();
    }
    // Set only after the branch above has read it; set earlier, the first finish would take the
    // other branch and the store would not be started.
    bInAppSpecialFinish_Init_ = true;
}

// Chooses the set-up by market: one asks the server for its information first, two start nothing
// here, one checks for an update, and the others set up the store with InAppKey_.
void ShopInfoManager::startPlatformStore() {
    switch (ConstValues::MarketType_) {
        // The OneStore path starts the store when the answer to its information request arrives.
        case OPEN_MARKET_TYPE::M_ONESTORE: SendFunctions::Reg_OneStore_Info(); break;
        case OPEN_MARKET_TYPE::M_FACEBOOK:
        case OPEN_MARKET_TYPE::M_DEZEDI: break;
        case OPEN_MARKET_TYPE::M_ZIDADO: QvDruvonManager::Instance().Zidado_CheckUpdate(); break;
        default: QvDruvonManager::Instance().InitInApp(InAppKey_); break;
    }
}

// Items and offers that come after the set-up are sold at the store too: a key that the store does not list starts no
// purchase.
void ShopInfoManager::registerLaterKeys() {
    // Before the first finish there is nothing to do, as the set-up comes after the lists are
    // filled. While the store is unavailable, no keys are registered.
    if (!bInAppSpecialFinish_Init_ || !QvDruvonManager::Instance().bInAppAvailable_) return;
    switch (ConstValues::MarketType_) {
        case OPEN_MARKET_TYPE::M_ONESTORE:
        case OPEN_MARKET_TYPE::M_FACEBOOK:
        case OPEN_MARKET_TYPE::M_DEZEDI:
        case OPEN_MARKET_TYPE::M_ZIDADO: return;
        default: QvDruvonManager::Instance().InitInApp(InAppKey_);
    }
}

// Adds the rows to what is held, and redraws after each reply, so an open shop fills up as the
// parts arrive. The request empties the catalogue beforehand.
void ShopInfoManager::AddStoreItem_GemShop(const SC_RST_GEMSTORE_ITEM_LIST& list) {
    for (const GEMSTORE_ITEM& item : list.ItemList_) {
        if (item.ItemIndex_ == 0) break;
        GemShop_Item_List_.put(item);
    }
    if (const auto shop = ifOpen<Panel_Shop_Korean>()) shop->Refresh_GemPage();
}

void ShopInfoManager::AddStoreItem_GemShopFinish() {
    if (const auto shop = ifOpen<Panel_Shop_Korean>()) shop->Refresh();
}

void ShopInfoManager::Receive_Change_InApp(const SC_STORE_ITEM_EVENT_STATUS_CHANGE_INAPP& change) {
    // Stored before the keys are registered, so that the registration finds the changed item's
    // key.
    InApp_Item_List_.put(change.ItemList_[0]);
    registerLaterKeys();
    if (inLobby()) {
        PopupManager::GetInst()->Refresh_InAppItem();
        sharedWindow<Panel_Time_Event_PoUp>().Set_STORE_ITEM_INAPP();
    }
}

void ShopInfoManager::Receive_Change_InApp_Special(const SC_STORE_ITEM_EVENT_STATUS_CHANGE_SPECIAL& change) {
    const STORE_ITEM_SPECIAL& offer = change.ItemList_[0];
    QvLogManager::GetInst()->Web_Log(
        ui::format("--------------   Receive_Change_InApp_Special ----- Identifier_ : {0}", offer.Identifier_));
    // An empty or negative identifier must not enter the list, where it would be held as an offer.
    if (offer.Identifier_ < 1) return;
    storeOffer(offer);
    registerLaterKeys();
    if (inLobby()) sharedWindow<Panel_Time_Event_PoUp>().Set_STORE_ITEM_SPECIAL();
}

// Replaces all the rates. The seconds left are turned into an end time on the client's clock, so
// later reads need no timer: 60 seconds received at 1000 give an EndDate of 1060.
void ShopInfoManager::RecieveBonusInfo(const SC_RST_STORE_BONUS_RATE& rates) {
    List_StoreBonusRate_.clear();
    const int64_t now = ConstFunctions::UnixTimeNow();
    for (size_t slot = 0; slot < rates.Rates_.size(); ++slot) {
        const int32_t rate = rates.Rates_[slot];
        const int32_t left = rates.LeftSec_[slot];
        if (rate > 0 && left < 0) {
            List_StoreBonusRate_.push_back({.Rate = rate});
        } else if (rate > 0 && left > 0) {
            List_StoreBonusRate_.push_back({.Rate = rate, .EndDate = now + left, .IsTimeLimit = true});
        } else {
            // A slot without a running rate still gets an entry, because RunningBonusRate uses the
            // STORE_BONUS_TYPE as the position in the list.
            List_StoreBonusRate_.push_back({});
        }
    }
    if (const auto shop = ifOpen<Panel_Shop_Korean>()) shop->Refresh_InAppItem();
}

// Gives the rate if it still runs, and clears the caller's entry once its end has come. With an
// EndDate of 1060 it counts at 1059 and is 0 from 1060 on; an EndDate of 0 does not expire.
int32_t ShopInfoManager::running(CStoreBonusRate& rate) const {
    if (rate.Rate == 0) return 0;
    if (rate.EndDate != 0 && rate.EndDate <= static_cast<int64_t>(ConstFunctions::UnixTimeNow())) {
        rate = {};
        return 0;
    }
    return rate.Rate;
}

int32_t ShopInfoManager::GetRunningBonusRate() {
    // Summed in 64 bits and then clamped, since several large rates together could overflow 32
    // bits.
    int64_t total = 0;
    for (CStoreBonusRate& rate : List_StoreBonusRate_) total += running(rate);
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

int32_t ShopInfoManager::RunningBonusRate(STORE_BONUS_TYPE slot) {
    const size_t at = toInt(slot);
    // The list is empty until the rates arrive, and SBT_COUNT, 10, lies past its ten slots; both
    // give 0.
    return at < List_StoreBonusRate_.size() ? running(List_StoreBonusRate_[at]) : 0;
}

void ShopInfoManager::InitItemLimitNumber_GEMSTORE() {
    // Only the bought counts go back to 0; CanBuyCount_ stays as the server sent it.
    for (auto& category : GemShop_Item_List_.categories()) {
        for (GEMSTORE_ITEM& item : category.items) item.BoughtCount_ = 0;
    }
}

void ShopInfoManager::Delete_InApp_Special_Item(int32_t identifier) {
    std::erase_if(InApp_Special_Item_List_,
                  [identifier](const STORE_ITEM_SPECIAL& offer) { return offer.Identifier_ == identifier; });
}

// Remembers the item's key, not its address, because the catalogue can be emptied and filled again
// before the purchase reply comes. Null clears the selection.
void ShopInfoManager::SelectGemItem(const GEMSTORE_ITEM* item) {
    SelectedGemItem.reset();
    if (item) SelectedGemItem.emplace(item->Category_, item->ItemIndex_);
}

void ShopInfoManager::Receive_BuyItem_SHOP(const SC_RST_STORE_BUY_SHOP& reply) {
    const auto popups = PopupManager::GetInst();
    popups->OnOffWaitCircle(false);
    QvLogManager::GetInst()->Web_Log(
        ui::format("====  Receive_BuyItem_SHOP  {0}",
                   boost::describe::enum_to_string(static_cast<STORE_ITEM_INAPP_BUY_RESULT>(reply.Result_), "?")));
    // Every failure gets the same message; the log line above is what tells them apart.
    if (reply.Result_ != 0) {
        popups->AddPopupVOID(BUTTON_TYPE::NORMAL, tr("ERROR_OCCURRED"));
        return;
    }
    popups->AddPopupVOID(BUTTON_TYPE::NORMAL, tr("FINISH_BUY_NORMAL"));
    // Elsewhere than in the lobby, the reply ends with the popup and the held balance stays as it
    // is.
    if (!inLobby()) return;
    setBalance(reply.NeedValueType_, reply.ResultValue_);
    refreshLobbyMoney();
}

void ShopInfoManager::Receive_BuyItem_GEMSHOP(const SC_RST_GEMSTORE_BUY& reply) {
    const auto popups = PopupManager::GetInst();
    popups->OnOffWaitCircle(false);
    if (reply.Result_ != 0) {
        popups->AddPopupVOID(BUTTON_TYPE::NORMAL, tr("ERROR_OCCURRED"));
        return;
    }
    popups->AddPopupVOID(BUTTON_TYPE::NORMAL, tr("FINISH_BUY_NORMAL"));
    if (!inLobby()) return;
    setBalance(reply.NeedValueType_, reply.ResultValue_);
    refreshLobbyMoney();
    // The reply does not name the item, so its new counts go to the one last selected. If that
    // item is no longer in the catalogue, they are dropped.
    if (SelectedGemItem) {
        if (GEMSTORE_ITEM* item = GemShop_Item_List_.find(SelectedGemItem->first, SelectedGemItem->second)) {
            item->CanBuyCount_ = reply.CanBuyCount_;
            item->BoughtCount_ = reply.BoughtCount_;
        }
    }
    if (const auto shop = ifOpen<Panel_Shop_Korean>()) shop->Refresh_GemPage();
}

const STORE_ITEM_INAPP* ShopInfoManager::GetItemData_InApp(std::string_view itemid) const {
    const STORE_ITEM_INAPP* found = nullptr;
    InApp_Item_List_.forEach([&](const STORE_ITEM_INAPP& item) {
        // The walk visits every item, so the check on found keeps the first match from being
        // replaced by a later one.
        if (!found && item.ItemKey_ == itemid) found = &item;
    });
    return found;
}

// Returns the ItemIndex_ with the highest time-sale rate, or -1 if no rate is above 0. On a tie
// the first stays: rates 10, 30, 30 give the second item. The sale's window is not looked at here.
int ShopInfoManager::GetItemIndex_MaxTimeBonusRate_InApp() const {
    int best = 0;
    int result = -1;
    InApp_Item_List_.forEach([&](const STORE_ITEM_INAPP& item) {
        if (item.TimeSale_BonusRate_ > best) {
            best = item.TimeSale_BonusRate_;
            result = item.ItemIndex_;
        }
    });
    return result;
}

const STORE_ITEM_INAPP* ShopInfoManager::GetItemData_InApp_TimeSale() const {
    const uint32_t now = ConstFunctions::UnixTimeNow();
    const STORE_ITEM_INAPP* latest = nullptr;
    InApp_Item_List_.forEach([&](const STORE_ITEM_INAPP& item) {
        if (item.EventUnixTime_End == 0 || !runs(item.EventUnixTime_Start, item.EventUnixTime_End, now)) return;
        // Of several running sales, the one that ends last wins; with equal ends, the first found
        // stays.
        if (!latest || item.EventUnixTime_End > latest->EventUnixTime_End) latest = &item;
    });
    return latest;
}

// Picks the lowest identifier from 1 to 99, wherever it stands in the list. The offer's window is
// not checked here.
const STORE_ITEM_SPECIAL* ShopInfoManager::GetItemData_InApp_First_Purchase() const {
    const STORE_ITEM_SPECIAL* first = nullptr;
    for (const STORE_ITEM_SPECIAL& offer : InApp_Special_Item_List_) {
        if (isFirstPurchaseOffer(offer.Identifier_) && (!first || offer.Identifier_ < first->Identifier_)) {
            first = &offer;
        }
    }
    return first;
}

const STORE_ITEM_SPECIAL* ShopInfoManager::GetItemData_InApp_Special() const {
    const uint32_t now = ConstFunctions::UnixTimeNow();
    const STORE_ITEM_SPECIAL* first = nullptr;
    for (const STORE_ITEM_SPECIAL& offer : InApp_Special_Item_List_) {
        // Timed offers only, and only inside their window. If 100 has ended while 105 and 103 run,
        // the result is 103.
        if (offer.Identifier_ < 100 || !runs(offer.EventUnixTime_Start, offer.EventUnixTime_End, now)) continue;
        if (!first || offer.Identifier_ < first->Identifier_) first = &offer;
    }
    return first;
}

const STORE_ITEM_SPECIAL* ShopInfoManager::GetItemData_InApp_Special(std::string_view itemid) const {
    for (const STORE_ITEM_SPECIAL& offer : InApp_Special_Item_List_) {
        if (offer.ItemKey_ == itemid) return &offer;
    }
    return nullptr;
}

const STORE_ITEM_SPECIAL* ShopInfoManager::specialOffer(int32_t identifier) const {
    const auto found = std::ranges::find(InApp_Special_Item_List_, identifier, &STORE_ITEM_SPECIAL::Identifier_);
    return found == InApp_Special_Item_List_.end() ? nullptr : &*found;
}

// Chooses at most one event popup, in a fixed order: 1 for the first purchase, 2 for the time
// sale, 3 for a timed special offer, 0 for none. A set flag passes over its own popup, so the next
// kind gets its turn. The first needs a player without store purchases, the second an image to
// show.
int ShopInfoManager::GetShopEventPopUpType() const {
    if (!bGamePlay_) return 0;
    if (!bFirstPurchase_ && TotalBuyCount_ == 0 && isInApp_First_Purchase_Time()) return 1;
    if (!bTimeSale_ && isInApp_TimeSale() && !TimeSaleImageUrl_.empty()) return 2;
    if (bInApp_Special_) return 0;
    return isInApp_Special_Time() ? 3 : 0;
}

}  // namespace zelk
