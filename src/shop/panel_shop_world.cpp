/*
 * Binds a four-tab shop window and keeps one page in view at a time. Show opens the window, has
 * Refresh set the captions and the enabled tabs, then picks a page through OnOff_Tap, which
 * records it in shown_. A tab press goes through switchTo, and keepTab puts the toggles back from
 * shown_ when the press changes no page. Store updates reach the package page only while it is in
 * view.
 */
#include "shop/panel_shop_world.h"

#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "lobby/etc/manager_etc.h"
#include "purchase/shop_free_chip.h"
#include "shop/shop_info_manager.h"
#include "shop/view/shop_item_buy.h"
#include "shop/view/shop_pages.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/toggle.h"
#include "widgets/money/panel_money_anim.h"

namespace zelk {
namespace {

// Refresh reads these by tab number, so their order has to follow the tab constants: entry 0 is
// the package tab's, entry 3 the accessory tab's.
constexpr std::array<const char*, Panel_Shop_World::kTabCount> kCaptions{"WORD_ITEM_PACK", "WORD_ITEM_MEMBERSHIP",
                                                                         "WORD_FREE_CHIP", "WORD_ITEM_ACCESSARY"};

}  // namespace

void Panel_Shop_World::bind(const ui::Layout& view) {
    for (int tab = 0; tab < kTabCount; ++tab) {
        Button_TAP_[tab] = view.find<ui::Toggle>(ui::format("Button_TAP_{0}", tab));
        Page_Shop_[tab] = view.find(ui::format("Page_Shop_{0}", tab));
    }
    view.onClick("Button_TAP_0", this, &Panel_Shop_World::OnBTN_Shop_Chip);
    view.onClick("Button_TAP_1", this, &Panel_Shop_World::OnBTN_Shop_Month);
    view.onClick("Button_TAP_2", this, &Panel_Shop_World::OnBTN_Shop_FreeChip);
    view.onClick("Button_TAP_3", this, &Panel_Shop_World::OnBTN_Shop_Accesory);
    view.onClick("BTN_Close", this, &Panel_Shop_World::OnBTN_Exit);
    sharedWindow<Panel_MoneyAnim>().registerStandIn(view.find<ui::Widget>("Counter_"));

    // Three pages share one component type and differ only in the category they are given. The
    // package page alone is kept in a member, because Refresh_InAppItem and Refresh_First address
    // no other.
    packagePage_ = Page_Shop_[kPackageTab]->add<Shop_Category>();
    packagePage_->bind(view.at("Page_Shop_0"));
    packagePage_->setCategory(STORE_CATEGORY::PACKAGE);
    Shop_Category& month = Page_Shop_[kMonthTab]->add<Shop_Category>();
    month.bind(view.at("Page_Shop_1"));
    month.setCategory(STORE_CATEGORY::MONTH);
    Shop_Category& accessories = Page_Shop_[kAccessoryTab]->add<Shop_Category>();
    accessories.bind(view.at("Page_Shop_3"));
    accessories.setCategory(STORE_CATEGORY::ACCESORY);
    Page_Shop_[kFreeChipTab]->add<Shop_FreeChip>();
}

void Panel_Shop_World::Show(uint8_t TapType) {
    open();
    // A buy dialog left from an earlier visit is closed before the tabs are set up.
    sharedWindow<ShopItemBuy>().Hide();
    sharedWindow<Panel_Buy>().Hide();
    Refresh();
    // While the catalogue has no packages, TapType is not looked at and the pages stay as they
    // stood.
    if (ShopInfoManager::Instance().isCategory_InApp(STORE_CATEGORY::PACKAGE)) OnOff_Tap(TapType);
    Adbrix_Manager::Adbrix_Retention_OpenStore();
}

void Panel_Shop_World::Hide() {
    if (const auto dialog = ifOpen<ShopItemBuy>()) dialog->Hide();
    if (const auto dialog = ifOpen<Panel_Buy>()) dialog->Hide();
    Window::Hide();
}

void Panel_Shop_World::refresh() {
    Refresh();
}

void Panel_Shop_World::Refresh() {
    for (int tab = 0; tab < kTabCount; ++tab)
        view().find<ui::Label>(ui::format("Button_TAP_{0}", tab))->setKey(kCaptions[tab]);
    // The packages and the accessories are offered while the catalogue has them.
    const ShopInfoManager& shop = ShopInfoManager::Instance();
    Button_TAP_[kPackageTab]->setEnabled(shop.isCategory_InApp(STORE_CATEGORY::PACKAGE));
    Button_TAP_[kAccessoryTab]->setEnabled(shop.isCategory_InApp(STORE_CATEGORY::ACCESORY));
}

void Panel_Shop_World::OnOff_Tap(int index) {
    // An index outside 0 to 3 leaves the present tab untouched; a TapType of 4, for example,
    // changes nothing.
    if (index < 0 || index >= kTabCount) return;
    for (int tab = 0; tab < kTabCount; ++tab) {
        Button_TAP_[tab]->setOn(false);
        Page_Shop_[tab]->setActive(false);
    }
    // This hides the tab's button, not its page, and is decided afresh at each switch, so a change
    // of ShowAd_ shows at the next one.
    Button_TAP_[kFreeChipTab]->node().setActive(Manager_ETC::Instance().ShowAd_);
    Button_TAP_[index]->setOn(true);
    Page_Shop_[index]->setActive(true);
    shown_ = index;
}

bool Panel_Shop_World::pageShown(int index) const {
    // A page switched on beneath an inactive parent counts as not shown. The first test covers a
    // call made before bind has filled the array.
    return Page_Shop_[index] && Page_Shop_[index]->activeInHierarchy();
}

void Panel_Shop_World::Refresh_InAppItem() {
    if (pageShown(kPackageTab)) packagePage_->Refresh_Package();
}

void Panel_Shop_World::Refresh_First() {
    if (pageShown(kPackageTab)) packagePage_->Refresh_First();
}

void Panel_Shop_World::Show_ShopItemBuy(int ItemSeq, std::string buy_item_name) {
    sharedWindow<ShopItemBuy>().SetData(ItemSeq, std::move(buy_item_name));
}

void Panel_Shop_World::Panel_Buy_Show(PopupCallBack callback_ok, std::string item_name) {
    sharedWindow<Panel_Buy>().Show(std::move(callback_ok), std::move(item_name));
}

void Panel_Shop_World::OnBTN_Exit() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

void Panel_Shop_World::keepTab() {
    // With shown_ at 0, a refused press on tab 3 ends with toggle 0 on and the other three off.
    for (int tab = 0; tab < kTabCount; ++tab) Button_TAP_[tab]->setOn(tab == shown_);
}

void Panel_Shop_World::switchTo(int index) {
    // Pressing the tab already in view plays no sound and leaves its page alone.
    if (pageShown(index)) {
        keepTab();
        return;
    }
    playSound(SOUND_NUMBER::CLICK);
    OnOff_Tap(index);
}

void Panel_Shop_World::OnBTN_Shop_Chip() {
    // Asked again at the press, since the catalogue can change after Refresh has enabled the
    // button.
    if (!ShopInfoManager::Instance().isCategory_InApp(STORE_CATEGORY::PACKAGE)) {
        keepTab();
        return;
    }
    switchTo(kPackageTab);
}

void Panel_Shop_World::OnBTN_Shop_Month() {
    switchTo(kMonthTab);
}

void Panel_Shop_World::OnBTN_Shop_FreeChip() {
    switchTo(kFreeChipTab);
}

void Panel_Shop_World::OnBTN_Shop_Accesory() {
    if (!ShopInfoManager::Instance().isCategory_InApp(STORE_CATEGORY::ACCESORY)) {
        keepTab();
        return;
    }
    switchTo(kAccessoryTab);
}

}  // namespace zelk
