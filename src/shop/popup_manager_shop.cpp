/*
 * Implements the shop side of PopupManager by passing each call to the window concerned. Calls
 * that open something go through sharedWindow, while those that only update or close go through
 * ifOpen and do nothing when that window is not open. Only ShowStore chooses between the two shop
 * windows.
 */
#include "foundation/const_values.h"
#include "foundation/enums/client_type.h"
#include "foundation/enums/open_market_type.h"
#include "foundation/popup/popup_manager.h"
#include "shop/event_buy_info_manager.h"
#include "shop/panel_change_good.h"
#include "shop/panel_shop_event.h"
#include "shop/panel_shop_korean.h"
#include "shop/panel_shop_world.h"
#include "shop/view/shop_item_buy.h"

namespace zelk {
namespace {

constexpr uint8_t kFirstTab = 0;

// Both conditions have to hold: a Selvar client on another market, or another client on iOS, gets
// the Korean window.
bool opensWorldShop() {
    return ConstValues::CLIENT_TYPE_ == CLIENT_TYPE::Selvar && ConstValues::MarketType_ == OPEN_MARKET_TYPE::M_IOS;
}

}  // namespace

void PopupManager::ShowStore(bool bShop_Event) {
    if (opensWorldShop()) {
        sharedWindow<Panel_Shop_World>().Show(kFirstTab);
    } else {
        sharedWindow<Panel_Shop_Korean>().Show(kFirstTab);
    }
    // The event window is opened after the shop. It needs both the caller's request and a Show_ of
    // exactly 1.
    if (bShop_Event && EventBuyInfoManager::Instance().pSC_EVENT_BUY_INFO_.Show_ == 1)
        sharedWindow<Panel_Shop_Event>().Show();
}

void PopupManager::Show_PIG_Store() {
    sharedWindow<Panel_Shop_Korean>().Show(Panel_Shop_Korean::kItemTab);
}

void PopupManager::Show_RandomBox_Store() {
    sharedWindow<Panel_Shop_Korean>().Show(Panel_Shop_Korean::kRandomBoxTab);
}

// The free-chip list's way to the shop opens the Korean window in every edition, as the piggy bank's and the random
// boxes' do; only the general store entry and a notice look at the edition.
void PopupManager::Show_FreeChip() {
    sharedWindow<Panel_Shop_Korean>().Show(Panel_Shop_Korean::kFreeChipTab);
}

// The buy dialogs are the same in both windows, and open over whichever is open.
void PopupManager::Panel_Buy_Show(PopupCallBack ok, std::string itemName) {
    sharedWindow<Panel_Buy>().Show(std::move(ok), std::move(itemName));
}

void PopupManager::Refresh_InAppItem() {
    // Both windows are asked, without looking at the edition, because entries such as
    // Show_PIG_Store open the Korean window even where ShowStore opens the other.
    if (const auto shop = ifOpen<Panel_Shop_Korean>()) shop->Refresh_InAppItem();
    if (const auto shop = ifOpen<Panel_Shop_World>()) shop->Refresh_InAppItem();
}

void PopupManager::Refresh_First() {
    if (const auto shop = ifOpen<Panel_Shop_Korean>()) shop->Refresh_First();
    if (const auto shop = ifOpen<Panel_Shop_World>()) shop->Refresh_First();
}

void PopupManager::Show_ShopItemBuy(int itemNumber, std::string itemName) {
    sharedWindow<ShopItemBuy>().SetData(itemNumber, std::move(itemName));
}

void PopupManager::Show_ShopItemZelkPointBuy_(int itemNumber, std::string itemName) {
    sharedWindow<ShopItemZelkPointBuy>().SetData(itemNumber, std::move(itemName));
}

void PopupManager::Show_ShopItemGemBuy_(int itemNumber, std::string itemName) {
    sharedWindow<ShopItemGemBuy>().SetData(itemNumber, std::move(itemName));
}

void PopupManager::Change_Good_Show(int64_t Seq) {
    Panel_ChangeGood& window = sharedWindow<Panel_ChangeGood>();
    // A request made while the window is open is dropped: with Seq 5 on show, a call with 7 leaves
    // 5 in place.
    if (!window.isOpen()) window.Show(Seq);
}

void PopupManager::Change_Good_Delete_Mail() {
    // Acts on the window already open and does not open one for the purpose.
    if (const auto window = ifOpen<Panel_ChangeGood>()) window->Delete_Mail();
}

void PopupManager::Change_Good_Hide() {
    if (const auto window = ifOpen<Panel_ChangeGood>()) window->Hide();
}

}  // namespace zelk
