#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "shop/protocol/catalogue_records.h"
#include "ui/layout.h"

namespace zelk {

struct STORE_ITEM_INAPP;
struct STORE_REWARD_INFO;

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// What every cell of the shop has: its drawing from the catalogue by item number, and a buy button that refuses
// until the cell has been drawn. A cell is a node of the "shop-cell" template, or of one of its kind.
class ShopCell : public Component {
public:
    // A new cell under the parent, made from the template and carrying a T.
    template <class T>
    static T& make(Node& parent, std::string_view templateName = "shop-cell") {
        ui::Layout view = ui::Layout().instantiate(templateName, parent);
        T& cell = view.root().add<T>();
        static_cast<ShopCell&>(cell).bind(std::move(view));
        return cell;
    }

    // As the picture of a dialog: nothing of it answers a touch.
    void makeUntouchable();

    bool IsFinishInit_ = false;
    int32_t ItemIndex_ = 0;

protected:
    virtual void bind(ui::Layout view);
    virtual void OnBTN_Buy() = 0;

    // Refuses, without a sound, before the first drawing.
    bool refusesBeforeDrawn() const;
    // The buy button of a product of a store.
    void openInAppDetails();
    void setPicture(const std::string& name);
    void setStrip(int position);

    ui::Layout view_;
    Ref<ui::Sprite> Sprite_label_;
    Ref<ui::Sprite> Sprite_Item_;
    Ref<ui::Label> Label_ItemName_;
    Ref<ui::Label> Label_RewardValue_;
    Ref<ui::Label> Label_Cost_;
    Ref<ui::Label> Label_Event_;
    Ref<ui::Label> Label_Event_Info_;
    Ref<ui::Label> Label_EevntRewardValue_;
    Ref<ui::Label> Label_Time_;
    Ref<Node> Event_;
};

// A cell with a time sale's countdown, which shows each second as it comes.
class CountdownCell : public ShopCell {
protected:
    void update() override;
    // Where the countdown lies; hidden, nothing is counted.
    virtual Node& countdownHolder() const { return *Event_; }
    // Shows the time left to the end each time its second turns, and hides the holder once the end has passed.
    void TimeUpdate();

    uint32_t EventUnixTime_End_ = 0;
    // The calendar second that the countdown shows the time from; 0 shows it again.
    uint32_t ShownSecond_ = 0;
};

// A product of a store, in the world shop's package page: chips, or one of the two paid tools.
class ShopItem_Chip : public CountdownCell {
public:
    void SetData(int ItemIndex);
    void RefreshData();
    void RefreshData(const STORE_ITEM_INAPP& item);
    void RefreshData_ETC(const STORE_ITEM_INAPP& item);

protected:
    void OnBTN_Buy() override;

private:
    void drawSaleAndPrice(const STORE_ITEM_INAPP& item);
};

// A cell drawn by the category that its creator names, priced in game money.
class CategoryCell : public ShopCell {
public:
    void SetData(int ItemIndex, uint8_t Category);
    virtual void RefreshData() = 0;

    uint8_t Category_ = 0;

protected:
    void bind(ui::Layout view) override;
    // The icon of the money that pays, beside the price; what the item gives has none.
    void showPriceIcon(std::string_view sprite);

    Ref<ui::Sprite> SP_PriceType;
};

// An item of the gem store, with the purchases left.
class ShopItem_Gem : public CategoryCell {
public:
    void RefreshData() override;

protected:
    void bind(ui::Layout view) override;
    void OnBTN_Buy() override;

private:
    Ref<ui::Label> LB_RemainBuyNum;
};

// A pack of ZelkPoint in the Korean shop, with every running bonus added to what it gives.
class KR_ShopItem_ZelkPoint_NEW : public CountdownCell {
public:
    void SetData(int ItemIndex);
    void RefreshData();

    static int32_t GetBonus_TimeEvent(const STORE_ITEM_INAPP& item);
    static int32_t GetBonus_ETC();

    int32_t Bonus_TimeEvent = 0;
    int32_t Bonus_ETC = 0;
    int32_t Bonus_Total = 0;

protected:
    void bind(ui::Layout view) override;
    void OnBTN_Buy() override;
    Node& countdownHolder() const override { return *Parent_Time_; }

private:
    Ref<ui::Label> Label_unit_;
    Ref<Node> Parent_Time_;
};

// An item that ZelkPoint or chips buy in the Korean shop: card backs, tools, chance items, a new nickname.
class KR_ShopItem_ETC : public CategoryCell {
public:
    void RefreshData() override;

protected:
    void OnBTN_Buy() override;
};

// A membership of the Korean shop, bought with ZelkPoint: its class, what it gives at once, daily and in the bank,
// the commission discount, and its days.
class KR_ShopItem_Month : public ShopCell {
public:
    static constexpr std::string_view kTemplate = "shop-cell-month";

    void SetData(int ItemIndex, bool bShowDetail);
    virtual void RefreshData();
    // A rate in hundredths of a percent, as the discount line writes it: "15", "15.5", "15.55".
    static std::string discountText(int32_t rate);

protected:
    // What the two kinds of membership cell draw alike.
    struct Month {
        const StoreRewards& rewards;
        uint8_t Category_Index_;
        uint32_t EventUnixTime_Start;
        uint32_t EventUnixTime_End;
        uint16_t TimeSale_BonusRate_;
    };
    // The class, the sale, and a line for each reward; the Korean cell adds the commission discount, the other
    // writes chips short outside the Korean language.
    void draw(const Month& item, bool korean);
    void OnBTN_Buy() override;

private:
    void update() override;

    uint32_t EventUnixTime_End_ = 0;
};

// A membership of the other shop windows, bought in the store.
class ShopItem_Month : public KR_ShopItem_Month {
public:
    void RefreshData() override;

protected:
    void OnBTN_Buy() override;
};

// What the bank sells, from the second event-store list by its sequence number. Its buy refuses: the ZelkPoint dialog
// reads numbers of the ZelkPoint catalogue, where the same number is another item.
class KR_ShopItem_Bank_Special : public ShopCell {
public:
    void SetData(int ItemIndex);
    void RefreshData();

protected:
    void OnBTN_Buy() override;

private:
    // Once the question is answered: for ZelkPoint, by the pass's sequence number.
    void BuyPass();
};

// The ladder game's row, which runs what its placer gave it.
class KR_ShopItem_Ladder : public ShopCell {
public:
    static constexpr std::string_view kTemplate = "shop-cell-ladder";

    void SetData(std::function<void()> callback);
    void RefreshData();
    void OnBTN_RewardInfo();

protected:
    void bind(ui::Layout view) override;
    void OnBTN_Buy() override;

private:
    std::function<void()> callback_;
};

// One reward of a buy dialog's list: an icon and up to three lines.
class ShopItem_Info : public Component {
public:
    static ShopItem_Info& make(Node& parent);

    // BonusValue is already in the reward's value; BonusValue_2 comes on top.
    void SetData(const STORE_REWARD_INFO& reward, int64_t BonusValue, int64_t BonusValue_2);

private:
    ui::Layout view_;
    Ref<ui::Label> Label_Explanation_01_;
    Ref<ui::Label> Label_Explanation_02_;
    Ref<ui::Label> Label_Explanation_03_;
    Ref<ui::Sprite> Sprite_Item_;
};

}  // namespace zelk
