#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "foundation/window.h"
#include "shop/protocol/stamp_records.h"
#include "ui/layout.h"

namespace zelk {

class Panel_StampInfo;

// One slot of the stamp card: white with its value, or grey and empty.
class StampItem_Stamp : public Component {
public:
    explicit StampItem_Stamp(ui::Layout slot) : slot_(std::move(slot)) {}

    void Set(int pRunStamp);

private:
    ui::Layout slot_;
};

// A stamp coupon, with its value; a tap chooses it.
class StampItem_Coupon : public Component {
public:
    StampItem_Coupon(ui::Layout cell, Panel_StampInfo& panel);

    void Set(const BUY_STAMP_DATA& coupon);
    void OnBTN_ClickMe();

private:
    ui::Layout cell_;
    Ref<Panel_StampInfo> panel_;
    BUY_STAMP_DATA coupon_;
};

// The purchase stamps: the card with its coupons, or, in the buy mode, the coupons to pay the item of the buy dialog
// with. It keeps the last card and coupon list for the rest of the shop. The buy mode ends whenever it closes, after
// the purchase it confirmed has run.
class Panel_StampInfo : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_StampInfo_", WindowKind::FullScreen};

    Panel_StampInfo() : Window("shop/panel_stamp_info") {}

    void Show();
    void Init();
    void Refresh();
    void Hide() override;
    void Recv_StampInfo(const SC_RST_BUY_STAMP_INFO& info);
    void Recv_StampList(const SC_RST_BUY_STAMP_LIST& list);
    void Recv_StampUse(const SC_RST_BUY_STAMP_USE& reply);
    void Select_StampCoupon(const BUY_STAMP_DATA& coupon);
    void OnBTN_Close();
    void OnBTN_Help_StampCoupon();
    void OnBTN_BuyWithCoupon();

    // Whether the shop offers paying with stamps: a card has come with a rate.
    bool offered() const { return SC_RST_BUY_STAMP_INFO_ && SC_RST_BUY_STAMP_INFO_->Rate_ != 0; }
    // The sum of the card's stamps.
    static int64_t totalOf(const SC_RST_BUY_STAMP_INFO& info);

    std::optional<SC_RST_BUY_STAMP_INFO> SC_RST_BUY_STAMP_INFO_;
    std::optional<SC_RST_BUY_STAMP_LIST> SC_RST_BUY_STAMP_LIST_;
    // The next confirmed in-app purchase is paid with the chosen coupon.
    bool IsBuyWithStamp = false;
    std::optional<BUY_STAMP_DATA> Selected_BUY_STAMP_DATA;

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    void onBackKey() override { OnBTN_Close(); }
    void refreshCard();
    void refreshBuy();
    StampItem_Coupon& cellAt(std::vector<Ref<StampItem_Coupon>>& cells, size_t index, Node& list);

    std::vector<Ref<StampItem_Stamp>> stamps_;
    std::vector<Ref<StampItem_Coupon>> cardCoupons_;
    std::vector<Ref<StampItem_Coupon>> buyCoupons_;
};

}  // namespace zelk
