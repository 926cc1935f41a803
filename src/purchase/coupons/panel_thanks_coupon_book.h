#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "foundation/window.h"
#include "ui/layout.h"
#include "widgets/lists/cui_list_view.h"

namespace zelk {

struct THANKS_COUPON_DATA;

// One coupon of the book: its reward and its number, and the button that uses or deletes it.
class ThanksCouponItem : public Component {
public:
    // None leaves the row as it was.
    void SetData(const std::optional<THANKS_COUPON_DATA>& data);
    void OnBTN_Use();

private:
    void awake() override;

    ui::Layout view_;
};

// The coupons of the book, sorted when their number has changed.
class ThanksCouponListView {
public:
    void Init();
    void Refresh() { CUIListView_.Refresh(); }
    void Reset() { CUIListView_.Reset(); }

    CUIListView CUIListView_;
};

// The book of thanks coupons: the uses left, every coupon with its reward, and the ways to add and delete them.
class Panel_ThanksCouponBook : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_ThanksCouponBook_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_ThanksCouponBook() : Window("purchase/panel_thanks_coupon_book") {}

    void Show();
    void Refresh();
    void Refresh_Usable_Count();
    void OnBTN_Coupon_Add();
    void OnBTN_Coupon_DeleteAll();

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;

    ThanksCouponListView ThanksCouponListView_;
};

// Where coupon numbers are pasted and sent to be checked. Numbers enter only by the paste button.
class Panel_Thanks_Coupon_Add : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Thanks_Coupon_Add_", WindowKind::FullScreen, WindowHome::Scene};
    static constexpr size_t kNumberLength = 16;

    Panel_Thanks_Coupon_Add() : Window("purchase/panel_thanks_coupon_add") {}

    void Show();
    void OnBTN_Paste();
    void OnBTN_Ok();

    // Every 16-character number accepted, joined.
    std::string NumberString_;

private:
    void bind(const ui::Layout& view) override;
    void onClosed() override;

    Routine EM_Thanks_Coupon_Check(std::string numbers);

    RoutineHandle check_;
};

}  // namespace zelk
