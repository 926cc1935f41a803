/*
 * Declares a full-screen shop window whose tab constants index its buttons and pages alike. Show
 * and the tab handlers lead to OnOff_Tap, which keeps the toggles, the pages and shown_ in step.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/popup/popup_data.h"
#include "foundation/window.h"

namespace zelk {

class Shop_Category;

namespace ui {
class Toggle;
}  // namespace ui

// The shop of the editions outside Korea: packages, membership, free chips and accessories.
class Panel_Shop_World : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Shop_World_", WindowKind::FullScreen};
    static constexpr int kTabCount = 4;
    // The tab numbers are also the endings of the layout names Button_TAP_ and Page_Shop_, and the
    // order of the captions, so renumbering a tab means changing all of these together.
    static constexpr int kPackageTab = 0;
    static constexpr int kMonthTab = 1;
    static constexpr int kFreeChipTab = 2;
    static constexpr int kAccessoryTab = 3;

    Panel_Shop_World() : Window("shop/panel_shop_world") {}

    void Show(uint8_t TapType);
    void Hide() override;
    void Refresh();
    void OnOff_Tap(int index);
    void Refresh_InAppItem();
    void Refresh_First();
    void Show_ShopItemBuy(int ItemSeq, std::string buy_item_name);
    void Panel_Buy_Show(PopupCallBack callback_ok, std::string item_name);

    void OnBTN_Exit();
    void OnBTN_Shop_Chip();
    void OnBTN_Shop_Month();
    void OnBTN_Shop_FreeChip();
    void OnBTN_Shop_Accesory();

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    bool pageShown(int index) const;
    void keepTab();
    void switchTo(int index);

    std::array<Ref<ui::Toggle>, kTabCount> Button_TAP_;
    std::array<Ref<Node>, kTabCount> Page_Shop_;
    Ref<Shop_Category> packagePage_;
    // Set by OnOff_Tap alone, after its range check, so it holds a valid tab number.
    int shown_ = kPackageTab;
};

}  // namespace zelk
