/*
 * Ties the server records of the shop to the code that takes them and hands the ties out as one
 * RouteTable. A Command alias pairs a record type with its handler: a manager's method where that
 * is enough, or a free function here where something more has to happen. Two of these functions
 * chain the loading of the catalogues, the finish of one list asking for the next: in-app items,
 * then shop items, then special offers. Coupon records reach their manager before the open windows
 * are redrawn, while stamp records go straight into the shared stamp window.
 */
#include "shop/shop_routes.h"

#include "engine/core/log.h"
#include "foundation/enums/scene_index.h"
#include "foundation/user_info_manager.h"
#include "games/common/protocol/table_reward_records.h"
#include "net/command.h"
#include "shop/chance_item_manager_etc.h"
#include "shop/event_buy_info_manager.h"
#include "shop/lobby_purchase_messages.h"
#include "shop/model/in_app_bonus_coupons.h"
#include "shop/panel_shop_korean.h"
#include "shop/shop_info_manager.h"
#include "shop/store_info_manager.h"
#include "shop/view/panel_in_app_bonus_coupon.h"
#include "shop/view/panel_stamp_info.h"

namespace zelk {
namespace {

// Stands in the table instead of the manager's own method because the end of this list must also
// start the next request.
void onInAppFinish(const SC_RST_STORE_ITEM_LIST_INAPP_FINISH& finish) {
    ShopInfoManager::Instance().Receive_StoreItemInAppFinish(finish);
    // First link of the chain: the finish of the list asked for here leads to onShopFinish, which
    // asks for the special offers. Without this call neither request would follow from the in-app
    // list.
    SendFunctions::SHOP_Req_ItemShopList();
}

// Takes no record, as the finish reply serves only as a signal; the items themselves have gone to
// AddStoreItem_Shop.
void onShopFinish() {
    // Last request of the chain. Its finish is tied directly to Receive_InApp_Special_Finish, so
    // no further list is asked for from here.
    SendFunctions::SHOP_Req_ItemSpecialList();
}

// Differs from the in-app status change, which is tied to the manager directly, only by the log
// line written before the record is passed on.
void onSpecialChange(const SC_STORE_ITEM_EVENT_STATUS_CHANGE_SPECIAL& change) {
    log::info("============= Execute_SC_STORE_ITEM_EVENT_STATUS_CHANGE_SPECIAL");
    ShopInfoManager::Instance().Receive_Change_InApp_Special(change);
}

void onEventBuyInfo(const SC_EVENT_BUY_INFO& info) {
    EventBuyInfoManager::Instance().Receive_EventBuyInfo(info);
}

// The coupon window shows the change while it is open in the lobby, and the ZelkPoint page its coupon button.
void refreshCouponWindow() {
    // Comes before the scene test on purpose of order: an open shop page is refreshed in every
    // scene, and moving the return above this line would leave its coupon button stale outside the
    // lobby.
    if (const auto shop = ifOpen<Panel_Shop_Korean>()) shop->Refresh_InAppItem();
    // From here on only the lobby counts; in another scene the coupon window is left alone even if
    // it is open.
    if (UserInfoManager::Instance().SCENE_INDEX_ != SCENE_INDEX::LOBBY) return;
    if (const auto window = ifOpen<Panel_InAppBonusCoupon>()) window->Refresh();
}

// The method is a template argument, so each pair of record and method becomes a plain function
// that Command can take, such as the one for SC_INAPP_BONUS_COUPON_USE with
// Receive_InAppBonusCouponUse. The method must return void and take that very record, or the alias
// does not compile.
template <class Record, void (InAppBonusCouponManager::*receive)(const Record&)>
void onCoupons(const Record& record) {
    (InAppBonusCouponManager::Instance().*receive)(record);
    // Must follow the manager's call: the windows would otherwise be redrawn before the manager
    // had taken in the change.
    refreshCouponWindow();
}

// The stamp window keeps the records for the whole shop, open or not.
template <class Record, void (Panel_StampInfo::*receive)(const Record&)>
void onStamps(const Record& record) {
    (sharedWindow<Panel_StampInfo>().*receive)(record);
}

// Accepted, and nothing more.
void ignoreBillingStart() {}
// Takes its reply, unlike ignoreBillingStart, but leaves it unnamed because nothing reads it;
// Command is used with both shapes of handler.
void ignoreTodayReward(const SC_RST_MEMBERSHIP_TODAY_REWARD& /*reply*/) {}

using Shop = ShopInfoManager;
using Coupons = InAppBonusCouponManager;
using Execute_SC_RST_STORE_ITEM_LIST_INAPP = Command<SC_RST_STORE_ITEM_LIST_INAPP, &Shop::AddStoreItem_InApp>;
using Execute_SC_RST_STORE_ITEM_LIST_INAPP_FINISH = Command<SC_RST_STORE_ITEM_LIST_INAPP_FINISH, &onInAppFinish>;
using Execute_SC_RST_STORE_ITEM_LIST_SHOP = Command<SC_RST_STORE_ITEM_LIST_SHOP, &Shop::AddStoreItem_Shop>;
using Execute_SC_RST_STORE_ITEM_SHOP_LIST_FINISH = Command<SC_RST_STORE_ITEM_SHOP_LIST_FINISH, &onShopFinish>;
using Execute_SC_RST_STORE_ITEM_LIST_SPECIAL =
    Command<SC_RST_STORE_ITEM_LIST_SPECIAL, &Shop::AddStoreItem_InApp_Special>;
using Execute_SC_RST_STORE_ITEM_SPECIAL_LIST_FINISH =
    Command<SC_RST_STORE_ITEM_LIST_SPECIAL_FINISH, &Shop::Receive_InApp_Special_Finish>;
using Execute_SC_STORE_ITEM_EVENT_STATUS_CHANGE_INAPP =
    Command<SC_STORE_ITEM_EVENT_STATUS_CHANGE_INAPP, &Shop::Receive_Change_InApp>;
using Execute_SC_STORE_ITEM_EVENT_STATUS_CHANGE_SPECIAL =
    Command<SC_STORE_ITEM_EVENT_STATUS_CHANGE_SPECIAL, &onSpecialChange>;
using Execute_SC_RST_GEMSTORE_ITEM_LIST = Command<SC_RST_GEMSTORE_ITEM_LIST, &Shop::AddStoreItem_GemShop>;
using Execute_SC_RST_GEMSTORE_ITEM_LIST_FINISH =
    Command<SC_RST_GEMSTORE_ITEM_LIST_FINISH, &Shop::AddStoreItem_GemShopFinish>;
using Execute_SC_RST_STORE_BONUS_RATE = Command<SC_RST_STORE_BONUS_RATE, &Shop::RecieveBonusInfo>;
using Execute_SC_EVENT_BUY_INFO = Command<SC_EVENT_BUY_INFO, &onEventBuyInfo>;
using Execute_SC_RST_STORE_BUY_SHOP = Command<SC_RST_STORE_BUY_SHOP, &Shop::Receive_BuyItem_SHOP>;
using Execute_SC_RST_GEMSTORE_BUY = Command<SC_RST_GEMSTORE_BUY, &Shop::Receive_BuyItem_GEMSHOP>;
using Execute_SC_RST_STORE_LIST_NEW = Command<SC_RST_STORE_LIST_NEW, &StoreInfoManager::New_AddStoreItem>;
using Execute_SC_RST_STORE_LIST_NEW_SECOND =
    Command<SC_RST_STORE_LIST_NEW_SECOND, &StoreInfoManager::New_Second_AddStoreItem>;
using Execute_SC_RST_INAPP_BONUS_COUPON_LIST =
    Command<SC_RST_INAPP_BONUS_COUPON_LIST,
            &onCoupons<SC_RST_INAPP_BONUS_COUPON_LIST, &Coupons::Receive_InAppBonusCouponList>>;
using Execute_SC_INAPP_BONUS_COUPON_GET =
    Command<SC_INAPP_BONUS_COUPON_GET, &onCoupons<SC_INAPP_BONUS_COUPON_GET, &Coupons::Receive_InAppBonusCouponADD>>;
using Execute_SC_INAPP_BONUS_COUPON_USE =
    Command<SC_INAPP_BONUS_COUPON_USE, &onCoupons<SC_INAPP_BONUS_COUPON_USE, &Coupons::Receive_InAppBonusCouponUse>>;
using Execute_SC_RST_PAYLOAD = Command<SC_RST_PAYLOAD, &receivePayload>;
using Execute_SC_RST_STORE_KEY_INFO = Command<SC_RST_STORE_KEY_INFO, &receiveStoreKey>;
using Execute_SC_RST_BILLING_START = Command<SC_RST_BILLING_START, &ignoreBillingStart>;
using Execute_SC_MEMBERSHIP_UPDATE = Command<SC_MEMBERSHIP_UPDATE, &receiveMembership>;
using Execute_SC_RST_MEMBERSHIP_TODAY_REWARD = Command<SC_RST_MEMBERSHIP_TODAY_REWARD, &ignoreTodayReward>;
using Stamps = Panel_StampInfo;
using Execute_SC_RST_BUY_STAMP_INFO =
    Command<SC_RST_BUY_STAMP_INFO, &onStamps<SC_RST_BUY_STAMP_INFO, &Stamps::Recv_StampInfo>>;
using Execute_SC_RST_BUY_STAMP_LIST =
    Command<SC_RST_BUY_STAMP_LIST, &onStamps<SC_RST_BUY_STAMP_LIST, &Stamps::Recv_StampList>>;
using Execute_SC_RST_BUY_STAMP_USE =
    Command<SC_RST_BUY_STAMP_USE, &onStamps<SC_RST_BUY_STAMP_USE, &Stamps::Recv_StampUse>>;
using Chance = ChanceItemManager_ETC;
using Execute_SC_RST_CHANCE_ITEM_INFO = Command<SC_RST_CHANCE_ITEM_INFO, &Chance::Receive_Chance_Item_Info>;
using Execute_SC_RST_CHANCE_ITEM_BUY = Command<SC_RST_CHANCE_ITEM_BUY, &Chance::Receive_Chance_Item_Buy>;
using Execute_SC_RST_CHANCE_ITEM_USE = Command<SC_RST_CHANCE_ITEM_USE, &Chance::Receive_Chance_Item_Use>;
using Execute_SC_RST_CHANCE_ITEM_GAME_RESULT =
    Command<SC_RST_CHANCE_ITEM_GAME_RESULT, &Chance::Receive_Chance_Item_Game_Result>;

}  // namespace

// An alias above has no effect until it is listed here, so a new record needs both its Command
// alias and an entry in this list. The replies to purchases paid through a store, the
// Receive_InAppBuy methods of ShopInfoManager, are not among these routes.
RouteTable shopCatalogueRoutes() {
    // The routes are template arguments, so a misspelt alias stops the build, whereas one left out
    // still compiles and its record simply gets no route from this table.
    return routesOf<Execute_SC_RST_STORE_ITEM_LIST_INAPP, Execute_SC_RST_STORE_ITEM_LIST_INAPP_FINISH,
                    Execute_SC_RST_STORE_ITEM_LIST_SHOP, Execute_SC_RST_STORE_ITEM_SHOP_LIST_FINISH,
                    Execute_SC_RST_STORE_ITEM_LIST_SPECIAL, Execute_SC_RST_STORE_ITEM_SPECIAL_LIST_FINISH,
                    Execute_SC_STORE_ITEM_EVENT_STATUS_CHANGE_INAPP, Execute_SC_STORE_ITEM_EVENT_STATUS_CHANGE_SPECIAL,
                    Execute_SC_RST_GEMSTORE_ITEM_LIST, Execute_SC_RST_GEMSTORE_ITEM_LIST_FINISH,
                    Execute_SC_RST_STORE_BONUS_RATE, Execute_SC_EVENT_BUY_INFO, Execute_SC_RST_STORE_BUY_SHOP,
                    Execute_SC_RST_GEMSTORE_BUY, Execute_SC_RST_STORE_LIST_NEW, Execute_SC_RST_STORE_LIST_NEW_SECOND,
                    Execute_SC_RST_INAPP_BONUS_COUPON_LIST, Execute_SC_INAPP_BONUS_COUPON_GET,
                    Execute_SC_INAPP_BONUS_COUPON_USE, Execute_SC_RST_PAYLOAD, Execute_SC_RST_STORE_KEY_INFO,
                    Execute_SC_RST_BILLING_START, Execute_SC_MEMBERSHIP_UPDATE, Execute_SC_RST_MEMBERSHIP_TODAY_REWARD,
                    Execute_SC_RST_BUY_STAMP_INFO, Execute_SC_RST_BUY_STAMP_LIST, Execute_SC_RST_BUY_STAMP_USE,
                    Execute_SC_RST_CHANCE_ITEM_INFO, Execute_SC_RST_CHANCE_ITEM_BUY, Execute_SC_RST_CHANCE_ITEM_USE,
                    Execute_SC_RST_CHANCE_ITEM_GAME_RESULT>();
}

}  // namespace zelk
