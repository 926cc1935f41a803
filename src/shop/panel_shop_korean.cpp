/*
 * Runs the shop window with its tabs, one page to a tab. `bind` finds the widgets and adds the
 * page components; after that `OnOff_Tap` is the one place that changes the tab, reached from
 * `Show` directly and from the tab buttons through `switchTo`. The choice is kept in `shown_`,
 * while the pages' own active state decides which refreshes run and whether points or gems are
 * displayed. The purchase dialogs are shared windows outside this one, so opening and closing the
 * shop closes them explicitly.
 */
#include "shop/panel_shop_korean.h"

#include "foundation/const_functions.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/etc/manager_etc.h"
#include "minigames/kr_shop_random_box.h"
#include "minigames/random_box_manager.h"
#include "purchase/shop_free_chip.h"
#include "shop/shop_info_manager.h"
#include "shop/view/panel_in_app_bonus_coupon.h"
#include "shop/view/panel_stamp_info.h"
#include "shop/view/shop_item_buy.h"
#include "shop/view/shop_look.h"
#include "shop/view/shop_pages.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/toggle.h"
#include "widgets/money/panel_money_anim.h"

namespace zelk {
namespace {

// The caption is a string key, the event the name logged when the tab opens.
struct Tab {
    const char* caption;
    const char* event;
};
// Indexed by tab number, so the order must match the numbers in the widget names and the handlers
// in `bind`.
constexpr std::array<Tab, Panel_Shop_Korean::kTabCount> kTabs{{
    {"WORD_ZELKPOINT", "상점_젤크포인트"},
    {"WORD_ITEM", "상점_아이템"},
    {"WORD_RANDOM_BOX", "상점_뽑기"},
    {"WORD_ITEM_MEMBERSHIP", "상점_멤버쉽"},
    {"WORD_FREE_CHIP", "상점_무료칩"},
    {"WORD_ITEM_GEM", "상점_보석상점"},
}};

bool adsInUse() {
    return Manager_ETC::Instance().ShowAd_;
}

}  // namespace

void Panel_Shop_Korean::bind(const ui::Layout& view) {
    for (int tab = 0; tab < kTabCount; ++tab) {
        const std::string name = ui::format("Button_TAP_{0}", tab);
        // Toggle and caption are looked up under the same name and told apart by type.
        Button_TAP_[tab] = view.find<ui::Toggle>(name);
        Label_TAP_[tab] = view.find<ui::Label>(name);
        Page_Shop_[tab] = view.find(ui::format("Page_Shop_{0}", tab));
    }
    // Entry n handles Button_TAP_n, so a tab moved here must move in `kTabs` too.
    const std::array<void (Panel_Shop_Korean::*)(), kTabCount> handlers{
        &Panel_Shop_Korean::OnBTN_Shop_ZelkPoint, &Panel_Shop_Korean::OnBTN_Shop_CardSkin,
        &Panel_Shop_Korean::OnBTN_Shop_RandomBox, &Panel_Shop_Korean::OnBTN_Shop_Month,
        &Panel_Shop_Korean::OnBTN_Shop_FreeChip,  &Panel_Shop_Korean::OnBTN_Shop_Gem};
    for (int tab = 0; tab < kTabCount; ++tab) view.onClick(ui::format("Button_TAP_{0}", tab), this, handlers[tab]);

    zelkPointPage_ = Page_Shop_[kZelkPointTab]->add<KR_Shop_ZelkPoint>();
    zelkPointPage_->bind(view.at("Page_Shop_0"));
    zelkPointPage_->bindBonuses();
    itemPage_ = Page_Shop_[kItemTab]->add<KR_Shop_CardSkin>();
    itemPage_->bind(view.at("Page_Shop_1"));
    monthPage_ = Page_Shop_[kMonthTab]->add<KR_Shop_Month>();
    monthPage_->bind(view.at("Page_Shop_3"));
    // This page is not in `Page_Shop_`, so `OnOff_Tap` does not switch it.
    bankPage_ = view.node("Page_Bank_Special_").add<KR_Shop_Bank_Special>();
    bankPage_->bind(view.at("Page_Bank_Special_"), "Grid_List_", "Scroll_Bank_", false);
    gemPage_ = Page_Shop_[kGemTab]->add<Shop_Gem>();
    gemPage_->bind(view.at("Page_Shop_5"));
    // These two pages are added without a bind call or a kept pointer; nothing here refreshes them
    // later.
    Page_Shop_[kFreeChipTab]->add<Shop_FreeChip>();
    Page_Shop_[kRandomBoxTab]->add<KR_Shop_RandomBox>();

    Obj_Parent_Zelkpoint = view.find("Obj_Parent_Zelkpoint");
    Obj_Parent_Gem = view.find("Obj_Parent_Gem");
    Label_ZelkPoint_ = view.find<ui::Label>("Label_ZelkPoint_");
    Label_Gem_ = view.find<ui::Label>("Label_Gem_");
    Label_Imminent_ = view.find<ui::Label>("Label_Imminent_");
    view.onClick("BTN_Close", this, &Panel_Shop_Korean::OnBTN_Exit);
    view.onClick("BTN_InAppBonusCoupon", this, &Panel_Shop_Korean::OnBTN_Open_InAppBonusCoupon);
    view.onClick("BTN_Stamp", this, &Panel_Shop_Korean::OnBTN_Open_StampInfo);
    shop_look::paintZelkPoint(*Label_ZelkPoint_);
    shop_look::paintGem(*Label_Gem_);
    // Whatever money counts up while the shop is open counts up in its well of what the player has, on whichever
    // figure the page shows: over the top bar, which the shop covers, it would hide the buttons of the shop's title.
    for (const char* figure : {"Counter_ZelkPoint_", "Counter_Gem_"})
        sharedWindow<Panel_MoneyAnim>().registerStandIn(view.find<ui::Widget>(figure));
}

void Panel_Shop_Korean::Show(uint8_t TapType) {
    open();
    sharedWindow<ShopItemBuy>().Hide();
    sharedWindow<ShopItemZelkPointBuy>().Hide();
    sharedWindow<Panel_Buy>().Hide();
    Refresh();
    // Without the package category no tab is chosen, and the pages stay as they were.
    if (ShopInfoManager::Instance().isCategory_InApp(STORE_CATEGORY::PACKAGE)) OnOff_Tap(TapType);
    Adbrix_Manager::Adbrix_Retention_OpenStore();
}

// Closes only the dialogs that are open, and does so before the window itself, so none is left
// standing over the lobby.
void Panel_Shop_Korean::Hide() {
    if (const auto dialog = ifOpen<ShopItemBuy>()) dialog->Hide();
    if (const auto dialog = ifOpen<ShopItemZelkPointBuy>()) dialog->Hide();
    // The gem dialog belongs to the gem page, and goes with the window too.
    if (const auto dialog = ifOpen<ShopItemGemBuy>()) dialog->Hide();
    if (const auto dialog = ifOpen<Panel_Buy>()) dialog->Hide();
    if (const auto dialog = ifOpen<Panel_RabdomBoxBuy>()) dialog->Hide();
    // Leaves through the cancel handler rather than `Hide`, so whatever cancelling does there is
    // done here too.
    if (const auto coupons = ifOpen<Panel_InAppBonusCoupon>()) coupons->OnBTN_Cancel();
    if (const auto stamps = ifOpen<Panel_StampInfo>()) stamps->Hide();
    Window::Hide();
}

void Panel_Shop_Korean::refresh() {
    Refresh();
}

void Panel_Shop_Korean::Refresh() {
    for (int tab = 0; tab < kTabCount; ++tab) Label_TAP_[tab]->setKey(kTabs[tab].caption);
    const bool boxes = RandomBoxManager::Instance().IsUse();
    Button_TAP_[kRandomBoxTab]->node().setActive(boxes);
    if (boxes) {
        Refresh_Imminent_Shop();
    } else {
        // Hiding the button alone would leave the page on view if it was the open one.
        Page_Shop_[kRandomBoxTab]->setActive(false);
    }
    Button_TAP_[kGemTab]->node().setActive(!ShopInfoManager::Instance().GemShop_Item_List().empty());
    // Comes after the buttons above are shown or hidden, so that the row is laid out for the ones
    // that remain.
    view().find<ui::Arrangement>("Grid_Button_")->reposition();
    ZelkPoint_Refresh();
}

void Panel_Shop_Korean::Refresh_Imminent_Shop() {
    // The notice of a limited box that is nearly won is kept hidden.
    Label_Imminent_->node().setActive(false);
}

// Turns everything off before turning one on, so exactly one toggle and one page are active
// afterwards. It plays no sound, which is why `Show` can use it directly.
void Panel_Shop_Korean::OnOff_Tap(int index) {
    // `TapType` comes from the caller of `Show`; with six tabs, 6 or more changes nothing.
    if (index < 0 || index >= kTabCount) return;
    for (int tab = 0; tab < kTabCount; ++tab) {
        Button_TAP_[tab]->setOn(false);
        Page_Shop_[tab]->setActive(false);
    }
    // The free chip tab depends on ads and its button is set at each change of tab, not in
    // `Refresh`.
    Button_TAP_[kFreeChipTab]->node().setActive(adsInUse());
    Button_TAP_[index]->setOn(true);
    Page_Shop_[index]->setActive(true);
    shown_ = index;
    // Must follow the switch of pages, because it asks which page is active to choose between
    // points and gems.
    ZelkPoint_Refresh();
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent(kTabs[index].event);
}

// Only the figure on view is written; the other gets its text when its tab opens.
void Panel_Shop_Korean::ZelkPoint_Refresh() {
    if (!isOpen()) return;
    const bool gems = pageShown(kGemTab);
    Obj_Parent_Zelkpoint->setActive(!gems);
    Obj_Parent_Gem->setActive(gems);
    const auto& user = UserInfoManager::Instance();
    if (gems) {
        Label_Gem_->setText(ConstFunctions::GetStringWith3Dot(user.Gem_));
    } else {
        Label_ZelkPoint_->setText(ConstFunctions::GetStringWith3Dot(user.ZelkPoint_));
    }
}

bool Panel_Shop_Korean::pageShown(int index) const {
    // The null test covers a call made before `bind` has found the pages.
    return Page_Shop_[index] && Page_Shop_[index]->activeInHierarchy();
}

bool Panel_Shop_Korean::isZelkPointTabShown() const {
    return isOpen() && pageShown(kZelkPointTab);
}

// Does nothing while the page is hidden, like the two refreshes below.
void Panel_Shop_Korean::Refresh_InAppItem() {
    if (pageShown(kZelkPointTab)) zelkPointPage_->Refresh();
}

void Panel_Shop_Korean::Refresh_First() {
    if (pageShown(kZelkPointTab)) zelkPointPage_->Refresh_First();
}

void Panel_Shop_Korean::Refresh_GemPage() {
    if (pageShown(kGemTab)) gemPage_->Refresh();
}

void Panel_Shop_Korean::Show_ShopItemBuy(int ItemSeq, std::string buy_item_name) {
    sharedWindow<ShopItemBuy>().SetData(ItemSeq, std::move(buy_item_name));
}

void Panel_Shop_Korean::Show_ShopItemZelkPointBuy_(int ItemSeq, std::string buy_item_name) {
    sharedWindow<ShopItemZelkPointBuy>().SetData(ItemSeq, std::move(buy_item_name));
}

void Panel_Shop_Korean::Show_ShopItemGemBuy_(int ItemSeq, std::string buy_item_name) {
    sharedWindow<ShopItemGemBuy>().SetData(ItemSeq, std::move(buy_item_name));
}

// Leaves out the third argument, which the event window sets to false.
void Panel_Shop_Korean::Panel_Buy_Show(PopupCallBack callback_ok, std::string item_name) {
    sharedWindow<Panel_Buy>().Show(std::move(callback_ok), std::move(item_name));
}

void Panel_Shop_Korean::Panel_RabdomBoxBuy_Show(PopupCallBack callback_ok, std::string item_name, std::string need_type,
                                                int64_t NeedValue) {
    sharedWindow<Panel_RabdomBoxBuy>().Show(std::move(callback_ok), std::move(item_name), std::move(need_type),
                                            NeedValue);
}

void Panel_Shop_Korean::OnBTN_Exit() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

// A click may already have flipped the pressed toggle, so all of them are set again from `shown_`.
void Panel_Shop_Korean::keepTab() {
    for (int tab = 0; tab < kTabCount; ++tab) Button_TAP_[tab]->setOn(tab == shown_);
}

void Panel_Shop_Korean::switchTo(int index) {
    // Pressing the tab already open must not turn it off, replay the sound or log the event again.
    if (pageShown(index)) {
        keepTab();
        return;
    }
    playSound(SOUND_NUMBER::CLICK);
    OnOff_Tap(index);
}

void Panel_Shop_Korean::OnBTN_Shop_ZelkPoint() {
    switchTo(kZelkPointTab);
}

void Panel_Shop_Korean::OnBTN_Shop_CardSkin() {
    switchTo(kItemTab);
}

void Panel_Shop_Korean::OnBTN_Shop_RandomBox() {
    // Checked at the click too, since the boxes may have gone out of use after `Refresh` last set
    // the button.
    if (!RandomBoxManager::Instance().IsUse()) {
        keepTab();
        return;
    }
    switchTo(kRandomBoxTab);
}

void Panel_Shop_Korean::OnBTN_Shop_Month() {
    switchTo(kMonthTab);
}

void Panel_Shop_Korean::OnBTN_Shop_FreeChip() {
    switchTo(kFreeChipTab);
}

void Panel_Shop_Korean::OnBTN_Shop_Gem() {
    switchTo(kGemTab);
}

void Panel_Shop_Korean::OnBTN_Open_StampInfo() {
    playSound(SOUND_NUMBER::CLICK);
    sharedWindow<Panel_StampInfo>().Show();
}

void Panel_Shop_Korean::OnBTN_Open_InAppBonusCoupon() {
    playSound(SOUND_NUMBER::CLICK);
    sharedWindow<Panel_InAppBonusCoupon>().Show(false);
}

}  // namespace zelk
