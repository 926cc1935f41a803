#pragma once

// The goals window's tab of the period event, and its list of issued numbers.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace zelk {

namespace ui {
class Label;
class ScrollView;
}  // namespace ui

class CUIListView;

// An issued number as the player reads it: six digits, 4211 is 004211.
std::string issuedNumberText(int32_t number);

// One row: an issued number.
class CouponNumberListItem : public Component {
public:
    void Set(int32_t number);
    int32_t event_number_ = -1;

private:
    void awake() override;
    Ref<ui::Label> Label_Number_;
};

// The recycled list of the issued numbers, as they were when it was last built.
class CouponNumberListView {
public:
    CouponNumberListView();
    ~CouponNumberListView();

    void bind(Ref<ui::ScrollView> view, Ref<Node> item);
    void _BuildList();
    void Refresh();
    void Reset();
    int OnGetItemCount() const { return static_cast<int>(ItemList_.size()); }
    Ref<ui::ScrollView> UIScrollView_;
    std::vector<int32_t> ItemList_;

private:
    std::unique_ptr<CUIListView> CUIListView_;
};

class Panel_Coupon : public Component {
public:
    void Show();
    void Hide();
    // Each only while the tab shows.
    void Refresh_Text();
    void Rebuild_CouponNumberListItem();
    void Add_CouponNumberListItem();

    void OnBTN_Detail();
    void OnBTN_ChangeCoupon();
    // The big lotto's pad, opened by its button on this tab.
    void OnBTN_BigLotto();
    // What the goals window forwards after the big lotto's replies: the pad stays open, and no list shows the lines.
    void Panel_Lotto_Hide() {}
    void Rebuild_BigLottoListItem() {}
    void Add_BigLottoListItem() {}

    CouponNumberListView CouponNumberListView_;

private:
    void awake() override;

    Ref<ui::Label> Label_Detail_, Label_GemCount_, Label_CouponCount_, Label_ChangeCoupon_, Label_IssuedGemCount_,
        Label_RewardValue_, Label_WinNumber_;
    // Stands in the list's well while no number has been issued.
    Ref<Node> Empty_;
};

}  // namespace zelk
