/*
 * Lists the player's bonus coupons in reused rows and, when picking, lets a limited number be
 * ticked before an action is run. Show clears the ticks, stores the mode and the action, and opens
 * the window; Refresh then gives each row one entry of the shared manager's list. A row keeps its
 * entry's place and number instead of a pointer and looks the entry up at each use, because the
 * list can change under it. Ticks live in the manager's entries, so the total is read from there
 * whenever a row changes one. Apply runs the stored action with the ticks still set, while cancel
 * clears them.
 */
#include "shop/view/panel_in_app_bonus_coupon.h"

#include <algorithm>

#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/resource_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

constexpr int64_t kCouponDay = 24 * 60 * 60;
constexpr float kNoticeSeconds = 1;
constexpr float kNoticeFromY = -100;
constexpr float kNoticeToY = 100;

// Returns nothing, so a click handler can refuse and leave in one statement.
void notify(std::string message) {
    PopupManager::GetInst()->ShowNotify(ResourceManager::GetNotifyLabel(), std::move(message), kNoticeSeconds,
                                        kNoticeFromY, kNoticeToY, true);
}

InAppBonusCouponManager& coupons() {
    return InAppBonusCouponManager::Instance();
}

}  // namespace

// ---- a row

void Item_InAppBonusCoupon::awake() {
    row_.onClick("Row_", this, &Item_InAppBonusCoupon::OnBTN_Check);
}

// The clock is made signed before the subtraction, so an expiry of 1000 read at 1010 gives -10 and
// not a huge wrapped number.
int64_t Item_InAppBonusCoupon::secondsLeft(const INAPP_BONUS_COUPON_DATA& coupon) {
    return coupon.Expire_Unix_Time_ - static_cast<int64_t>(ConstFunctions::UnixTimeNow());
}

// Expects a count of 0 or more, which RefershTime ensures by handling negative ones first. From
// one day up, minutes and seconds are dropped: 93784 is one day and 7384 seconds, and reads "1D
// 2H". One second short of a day reads "23:59:59".
std::string Item_InAppBonusCoupon::timeText(int64_t seconds) {
    if (seconds >= kCouponDay) return ui::format("{0:N0}D {1}H", seconds / kCouponDay, seconds % kCouponDay / 3600);
    return ui::format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Points into the manager's list, so use the result at once and don't keep it across a change of
// that list. It is null when no entry has the row's number any more, and the callers check for
// that.
CMyInAppBonusCoupon* Item_InAppBonusCoupon::coupon() const {
    auto& list = coupons().List_InAppBonusCoupon;
    const auto number = [](const CMyInAppBonusCoupon& c) { return c.INAPP_BONUS_COUPON_DATA_.CouponIndex_; };
    // The row keeps its own place in the list, so that two coupons of one number stay two rows; by the number only
    // when the list has moved under it.
    if (position_ < list.size() && number(list[position_]) == couponIndex_) return &list[position_];
    // The first entry with the number is taken. The place found is not stored, so the search
    // repeats on each call until Set gives the row a new place.
    const auto found = std::ranges::find(list, couponIndex_, number);
    return found == list.end() ? nullptr : &*found;
}

// Takes an element of the manager's own list, not a copy: the place is found by address. A copy
// would match nothing, leave the place at the list's size and send each lookup to the search by
// number.
void Item_InAppBonusCoupon::Set(const CMyInAppBonusCoupon& coupon, Panel_InAppBonusCoupon& panel) {
    const auto& list = coupons().List_InAppBonusCoupon;
    // With two coupons of number 7 at places 2 and 5, comparing addresses gives each row its own
    // place. Comparing numbers would give both rows 2, and a click on either would tick the same
    // coupon.
    position_ = static_cast<size_t>(
        std::ranges::find_if(list, [&](const CMyInAppBonusCoupon& c) { return &c == &coupon; }) - list.begin());
    couponIndex_ = coupon.INAPP_BONUS_COUPON_DATA_.CouponIndex_;
    panel_ = Ref(&panel);
    node().setActive(true);
    Refersh();
}

void Item_InAppBonusCoupon::Refersh() {
    const CMyInAppBonusCoupon* held = coupon();
    if (!held) return;
    row_.find<ui::Label>("Label_Name_")->setKey("WORD_INAPP_BONUS_COUPON");
    row_.setText("Label_Rate_", ui::format("{0:N0}", held->INAPP_BONUS_COUPON_DATA_.BonusRate_));
    RefershTime();
}

void Item_InAppBonusCoupon::update() {
    RefershTime();
}

void Item_InAppBonusCoupon::RefershTime() {
    CMyInAppBonusCoupon* held = coupon();
    if (!held) return;
    const int64_t left = secondsLeft(held->INAPP_BONUS_COUPON_DATA_);
    // Zero still counts as running here and reads "00:00:00"; the block appears from -1 on.
    if (left < 0) {
        row_.find<ui::Label>("Label_Time_")->setKey("WORD_EXPIRED");
        row_.show("Sprite_Block_");
        // A coupon that runs out while ticked loses its tick, so the total stops counting it.
        // Clearing the flag also makes this happen once, though the method runs on every frame.
        if (checkable_ && held->IsChekced) {
            held->IsChekced = false;
            Refresh_Check(true);
            if (panel_) panel_->Refresh_Total_Rate();
        }
        return;
    }
    row_.hide("Sprite_Block_");
    row_.setText("Label_Time_", timeText(left));
}

// Sets whether the row answers clicks and draws the tick from the list's entry, so a caller
// changes the entry's flag first and then calls this.
void Item_InAppBonusCoupon::Refresh_Check(bool bCheckActionEnable) {
    checkable_ = bCheckActionEnable;
    const CMyInAppBonusCoupon* held = coupon();
    row_.show("Parent_Check_", bCheckActionEnable);
    row_.show("Sprite_Check_", bCheckActionEnable && held && held->IsChekced);
}

void Item_InAppBonusCoupon::OnBTN_Check() {
    if (!checkable_) return;
    CMyInAppBonusCoupon* held = coupon();
    if (!held) return;
    playSound(SOUND_NUMBER::CLICK);
    if (secondsLeft(held->INAPP_BONUS_COUPON_DATA_) <= 0) return notify(tr("USAGE_PERIOD_EXPIRED"));
    // The limit stands in the way of a new tick only: with the maximum already ticked, a ticked
    // coupon can still be unticked.
    if (!held->IsChekced && coupons().GetCheckCnt() >= InAppBonusCouponManager::kMaxChecked) {
        return notify(tr("YOU_CAN_USE_UP_TO", InAppBonusCouponManager::kMaxChecked));
    }
    held->IsChekced = !held->IsChekced;
    Refresh_Check(true);
    if (panel_) panel_->Refresh_Total_Rate();
}

// ---- the window

void Panel_InAppBonusCoupon::bind(const ui::Layout& view) {
    view.onClick("BTN_Cancel", this, &Panel_InAppBonusCoupon::OnBTN_Cancel);
    view.onClick("BTN_BonusCoupon_Adjust", this, &Panel_InAppBonusCoupon::OnBTN_BonusCoupon_Adjust);
    view.onClick("BTN_Close", this, &Panel_InAppBonusCoupon::OnBTN_Cancel);
}

// Ticks, mode and action are settled before the rows and texts are drawn from them. The action
// replaces one left by a cancelled opening; without an argument it is empty, and apply then just
// closes.
void Panel_InAppBonusCoupon::Show(bool bCheckAvailable, PopupCallBack callback_OK) {
    coupons().ResetCheck();
    bCheckAvailable_ = bCheckAvailable;
    callback_OK_ = std::move(callback_OK);
    open();
    Refresh();
}

// Writes the fixed texts and the parts that depend on the mode; the rows are filled separately, by
// Refresh.
void Panel_InAppBonusCoupon::refresh() {
    const ui::Layout& v = view();
    v.find<ui::Label>("Label_Apply_")->setKey("WORD_APPLY");
    v.find<ui::Label>("Label_Cancel_")->setKey("WORD_CANCEL");
    v.find<ui::Label>("Label_Title_")
        ->setKey(bCheckAvailable_ ? "SELECT_INAPP_BONUS_COUPON" : "WORD_INAPP_BONUS_COUPON");
    // Looking only, the window closes by its corner; picking, by its cancel button.
    v.show("BTN_Close", !bCheckAvailable_);
    v.show("BTN_Cancel", bCheckAvailable_);
    v.show("BTN_BonusCoupon_Adjust", bCheckAvailable_);
    v.show("Label_Total_", bCheckAvailable_);
    v.show("Label_Explain_", !bCheckAvailable_);
    if (bCheckAvailable_) {
        Refresh_Total_Rate();
    } else {
        v.find<ui::Label>("Label_Explain_")->setKey("INAPP_BONUS_COUPON_EXPLAIN", InAppBonusCouponManager::kMaxChecked);
    }
}

void Panel_InAppBonusCoupon::Refresh_Total_Rate() {
    view()
        .find<ui::Label>("Label_Total_")
        ->setKey("CURRENT_INAPP_BONUS", coupons().GetCheckCnt(), coupons().GetCheckedBonusRate());
}

void Panel_InAppBonusCoupon::Refresh() {
    const auto& list = coupons().List_InAppBonusCoupon;
    Node& table = view().node("Table_");
    // The window keeps at most twenty rows; a longer list shows its first twenty.
    const size_t count = std::min<size_t>(std::max(list.size(), rows_.size()), kMaxRows);
    // Runs over the longer of list and rows, so that leftover rows get hidden. With 8 rows and 5
    // coupons, rows 0 to 4 are filled and 5 to 7 hidden.
    for (size_t i = 0; i < count; ++i) {
        // A row is made for a new index, or again in its old slot when its reference has gone
        // empty, which keeps row and list indices equal.
        if (i >= rows_.size() || !rows_[i]) {
            ui::Layout row = view().instantiate("Item_InAppBonusCoupon", table);
            row.root().setName(fmt::format("Item_InAppBonusCoupon_{}", i));
            Ref<Item_InAppBonusCoupon> item(&row.root().add<Item_InAppBonusCoupon>(row));
            if (i < rows_.size()) {
                rows_[i] = item;
            } else {
                rows_.push_back(item);
            }
        }
        Item_InAppBonusCoupon& row = *rows_[i];
        if (i < list.size()) {
            // Set comes first, because Refresh_Check finds the coupon by the place and number that
            // Set stores.
            row.Set(list[i], *this);
            row.Refresh_Check(bCheckAvailable_);
        } else {
            row.node().setActive(false);
        }
    }
    view().find<ui::Grid>("Table_")->reposition();
    view().find<ui::ScrollView>("ScrollView_")->resetPosition();
}

void Panel_InAppBonusCoupon::OnBTN_Cancel() {
    playSound(SOUND_NUMBER::CLICK);
    coupons().ResetCheck();
    Hide();
}

void Panel_InAppBonusCoupon::OnBTN_BonusCoupon_Adjust() {
    playSound(SOUND_NUMBER::CLICK);
    // The action is moved to a local before it runs, since a Show called from inside it would
    // overwrite the member.
    PopupCallBack action = std::move(callback_OK_);
    if (action) action();
    Hide();
}

}  // namespace zelk
