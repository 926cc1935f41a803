#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/popup/popup_data.h"
#include "foundation/window.h"

namespace zelk {

class KR_Shop_Bank_Special;
class KR_Shop_CardSkin;
class KR_Shop_Month;
class KR_Shop_ZelkPoint;
class Shop_Gem;

namespace ui {
class Label;
class Toggle;
}  // namespace ui

// The shop of the Korean editions: ZelkPoint, items, random boxes, membership, free chips and gems, with the
// balance of ZelkPoint, or of gems on the gem tab. It lives for the run, so that every table can open it.
class Panel_Shop_Korean : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Shop_Korean_", WindowKind::FullScreen};
    static constexpr int kTabCount = 6;
    static constexpr int kZelkPointTab = 0;
    static constexpr int kItemTab = 1;
    static constexpr int kRandomBoxTab = 2;
    static constexpr int kMonthTab = 3;
    static constexpr int kFreeChipTab = 4;
    static constexpr int kGemTab = 5;
    // A setting of the layout: the ZelkPoint packs with descriptions of their own.
    static constexpr bool IsZelkpointStoreDESC = false;

    Panel_Shop_Korean() : Window("shop/panel_shop_korean") {}

    void Show(uint8_t TapType);
    void Hide() override;
    void Refresh();
    void OnOff_Tap(int index);
    void ZelkPoint_Refresh();
    void Refresh_Imminent_Shop();
    void Refresh_InAppItem();
    void Refresh_First();
    // After a gem list or a gem purchase, while the gem tab is shown.
    void Refresh_GemPage();
    // Whether the ZelkPoint tab is the one shown.
    bool isZelkPointTabShown() const;

    void Show_ShopItemBuy(int ItemSeq, std::string buy_item_name);
    void Show_ShopItemZelkPointBuy_(int ItemSeq, std::string buy_item_name);
    void Show_ShopItemGemBuy_(int ItemSeq, std::string buy_item_name);
    void Panel_Buy_Show(PopupCallBack callback_ok, std::string item_name);
    void Panel_RabdomBoxBuy_Show(PopupCallBack callback_ok, std::string item_name, std::string need_type,
                                 int64_t NeedValue);

    void OnBTN_Exit();
    void OnBTN_Shop_ZelkPoint();
    void OnBTN_Shop_CardSkin();
    void OnBTN_Shop_RandomBox();
    void OnBTN_Shop_Month();
    void OnBTN_Shop_FreeChip();
    void OnBTN_Shop_Gem();
    void OnBTN_Open_StampInfo();
    void OnBTN_Open_InAppBonusCoupon();

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    bool pageShown(int index) const;
    // Back to the tab that is shown, after a tab that did not open.
    void keepTab();
    void switchTo(int index);

    std::array<Ref<ui::Toggle>, kTabCount> Button_TAP_;
    std::array<Ref<ui::Label>, kTabCount> Label_TAP_;
    std::array<Ref<Node>, kTabCount> Page_Shop_;
    Ref<Node> Obj_Parent_Zelkpoint;
    Ref<Node> Obj_Parent_Gem;
    Ref<ui::Label> Label_ZelkPoint_;
    Ref<ui::Label> Label_Gem_;
    Ref<ui::Label> Label_Imminent_;
    Ref<KR_Shop_ZelkPoint> zelkPointPage_;
    Ref<KR_Shop_CardSkin> itemPage_;
    Ref<KR_Shop_Month> monthPage_;
    Ref<KR_Shop_Bank_Special> bankPage_;
    Ref<Shop_Gem> gemPage_;
    int shown_ = kZelkPointTab;
};

}  // namespace zelk
