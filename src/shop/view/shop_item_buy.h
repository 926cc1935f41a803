#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/popup/popup_data.h"
#include "foundation/strings/string_manager.h"
#include "foundation/window.h"
#include "shop/protocol/catalogue_records.h"

namespace zelk {

namespace ui {
class Label;
class ScrollView;
}  // namespace ui

// The details of an item before it is bought: its picture, its rewards and the balance that pays. Its buy button asks
// the last question, whose yes runs Buy. Each shop window's dialogs open over whichever window is open.
class ShopItemDetail : public Window {
public:
    void Hide() override;
    void OnBTN_Buy();
    void OnBTN_Cancel();
    // The clock button: the notice of the times that the shop follows.
    void OnBTN_NationTime_Show();
    virtual void Buy() = 0;

    std::string buy_item_name_;
    int32_t ItemIndex_ = 0;

protected:
    ShopItemDetail() : Window("shop/shop_item_buy") {}

    void bind(const ui::Layout& view) override;
    // Opens, empties the lists, and fills them at the end of the frame.
    // The bonus pair goes to the lines of the money it was counted in, and to no other.
    void fill(const StoreRewards& rewards, uint8_t category, uint8_t bonusMoney = 0, int64_t BonusValue = 0,
              int64_t BonusValue_2 = 0);
    // The picture of the item, which nothing of answers a touch.
    virtual void putPicture(uint8_t category) = 0;
    void showBalance(std::string_view captionKey, int64_t balance, bool gems);
    void hideBalance();
    void setDescription(const std::string& text);
    // A message box with OK only.
    static void say(const std::string& text);
    // What every purchase refuses first: an item no longer sold, which closes the dialog, and a second membership.
    template <class Item>
    bool refuses(const Item* item) {
        if (!item) {
            say(tr("CANT_BUY"));
            Hide();
            return true;
        }
        if (item->Category_ == toInt(STORE_CATEGORY::MONTH) && isMember()) {
            say(tr("MEMBERSHIP_ALREADY_HAVE"));
            return true;
        }
        return false;
    }
    static bool isMember();
    void hideNationTime();

    Node& Panel_Item_() const { return *Panel_Item_node_; }

private:
    Routine EM_Refresh(StoreRewards rewards, uint8_t category, uint8_t bonusMoney, int64_t BonusValue,
                       int64_t BonusValue_2);

    Ref<Node> Panel_Item_node_;
    Ref<Node> Grid_List_;
    Ref<ui::ScrollView> scroll_;
    Ref<ui::Label> Label_ZelkPoint_Text_;
    Ref<ui::Label> Label_ZelkPoint_;
    Ref<ui::Label> Label_DESC_;
};

// A product of a store.
class ShopItemBuy : public ShopItemDetail {
public:
    static constexpr WindowTraits kWindow{"ShopItemBuy_", WindowKind::FullScreen};

    void SetData(int ItemIndex, std::string buy_item_name);
    void Buy() override;
    void ShowAuth();

    struct Bonuses {
        int64_t contained = 0;
        int64_t onTop = 0;
    };
    // In the Korean editions the sale's ZelkPoint; elsewhere the chips beyond so many of the first item, and the
    // sale's chips on top. Without a first item that has a price, nothing beyond.
    static Bonuses bonusesOf(const STORE_ITEM_INAPP& item, const STORE_ITEM_INAPP* first, bool koreanEdition);
    // The money that the bonuses are counted in: ZelkPoint in the Korean editions, chips elsewhere.
    static uint8_t bonusMoneyOf(bool koreanEdition);

    int64_t BonusValue_ = 0;
    int64_t BonusValue_2_ = 0;

private:
    void putPicture(uint8_t category) override;
};

// An item that game money buys.
class ShopItemZelkPointBuy : public ShopItemDetail {
public:
    static constexpr WindowTraits kWindow{"ShopItemZelkPointBuy_", WindowKind::FullScreen};

    void SetData(int ItemIndex, std::string buy_item_name);
    void Buy() override;

private:
    void putPicture(uint8_t category) override;
};

// An item of the gem store.
class ShopItemGemBuy : public ShopItemDetail {
public:
    static constexpr WindowTraits kWindow{"ShopItemGemBuy_", WindowKind::FullScreen};

    void SetData(int ItemIndex, std::string buy_item_name);
    void Buy() override;

private:
    void putPicture(uint8_t category) override;
};

// The last question before a purchase.
class Panel_Buy : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Buy_", WindowKind::FullScreen};

    Panel_Buy() : Window("shop/panel_buy") {}

    // withCoupons false: a purchase that neither a stamp coupon pays nor bonus coupons go with, as the event item's.
    void Show(PopupCallBack callback_ok, std::string item_name, bool withCoupons = true);
    void OnBTN_Buy();
    void OnBTN_Cancel();
    void OnBTN_Buy_StampCoupon();

private:
    void bind(const ui::Layout& view) override;

    PopupCallBack callback_ok_;
    bool withCoupons_ = true;
};

// The question before a random box is bought, with its price.
class Panel_RabdomBoxBuy : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_RabdomBoxBuy_", WindowKind::FullScreen};

    Panel_RabdomBoxBuy() : Window("shop/panel_rabdom_box_buy") {}

    // need_type is the word of the money that pays, as the caller names it.
    void Show(PopupCallBack callback_ok, std::string item_name, std::string need_type, int64_t NeedValue);
    void Hide() override;
    void OnBTN_Buy();
    void OnBTN_Cancel();

private:
    void bind(const ui::Layout& view) override;

    PopupCallBack callback_ok_;
};

}  // namespace zelk
