#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "foundation/popup/popup_data.h"
#include "foundation/window.h"
#include "shop/model/in_app_bonus_coupons.h"
#include "ui/layout.h"

namespace zelk {

class Panel_InAppBonusCoupon;

// One coupon of the window, with its time left, redrawn every frame while it stands.
class Item_InAppBonusCoupon : public Component {
public:
    explicit Item_InAppBonusCoupon(ui::Layout row) : row_(std::move(row)) {}

    void Set(const CMyInAppBonusCoupon& coupon, Panel_InAppBonusCoupon& panel);
    void Refersh();
    void RefershTime();
    void Refresh_Check(bool bCheckActionEnable);
    void OnBTN_Check();

    // Whole seconds until the coupon expires, by the clock of Unix seconds; below 0 once it has.
    static int64_t secondsLeft(const INAPP_BONUS_COUPON_DATA& coupon);
    // "2D 5H" with a day or more left, else "05:03:09".
    static std::string timeText(int64_t seconds);

private:
    void awake() override;
    void update() override;
    CMyInAppBonusCoupon* coupon() const;

    ui::Layout row_;
    Ref<Panel_InAppBonusCoupon> panel_;
    int64_t couponIndex_ = 0;
    size_t position_ = 0;
    bool checkable_ = false;
};

// The player's bonus coupons: to look at from the shop, or to pick before a store purchase, whose action the apply
// button runs. Every opening starts with nothing picked; the back key cancels.
class Panel_InAppBonusCoupon : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_InAppBonusCoupon_", WindowKind::FullScreen};
    static constexpr int kMaxRows = 20;

    Panel_InAppBonusCoupon() : Window("shop/panel_in_app_bonus_coupon") {}

    void Show(bool bCheckAvailable, PopupCallBack callback_OK = {});
    void Refresh();
    void Refresh_Total_Rate();
    void OnBTN_Cancel();
    void OnBTN_BonusCoupon_Adjust();

    bool checkAvailable() const { return bCheckAvailable_; }

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    void onBackKey() override { OnBTN_Cancel(); }

    bool bCheckAvailable_ = false;
    PopupCallBack callback_OK_;
    std::vector<Ref<Item_InAppBonusCoupon>> rows_;
};

}  // namespace zelk
