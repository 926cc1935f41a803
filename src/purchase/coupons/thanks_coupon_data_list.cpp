/*
 * Keeps the list of coupons in memory and writes it to the device's preferences. Adding and
 * deleting both end in a forced sort, so the list is in display order whenever an index is used on
 * it. Numbers are compared in upper case on both sides, while the stored text keeps the case it
 * was given.
 */
#include "purchase/coupons/thanks_coupon_data_list.h"

#include <algorithm>
#include <cctype>
#include <ranges>

#include "foundation/enums/reward_type.h"
#include "platform/json_record.h"
#include "platform/preferences.h"
#include "purchase/protocol/thanks_coupon_records.h"

namespace zelk {
namespace {

std::string upperCased(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

// The larger ladder count first; equal counts keep their order.
bool OnCustomSort_Ladder(const ThanksCouponDataList::THANKS_COUPON_DATA_SAVE& left,
                         const ThanksCouponDataList::THANKS_COUPON_DATA_SAVE& right) {
    return left.RewardValue_ > right.RewardValue_;
}

}  // namespace

void ThanksCouponDataList::Add_ThanksCoupon(const THANKS_COUPON_DATA& data) {
    // Makes room before adding, so a book of 1000 stays at 1000.
    if (DataList_.size() >= kMaxCount) DataList_.erase(DataList_.begin());
    DataList_.push_back({.RewardType_ = static_cast<uint8_t>(data.RewardType_),
                         .SubInfo_ = data.SubInfo_,
                         .SubRewardType_ = data.SubRewardType_,
                         .RewardValue_ = data.RewardValue_,
                         .CouponNumber_ = data.CouponNumber_});
    // Forced, because a full book loses one entry and gains one: the count is unchanged, and an
    // unforced sort would leave the new entry at the end.
    Sort(true);
}

void ThanksCouponDataList::Delete_ThanksCoupon(std::string_view number) {
    const std::string wanted = upperCased(number);
    const auto found =
        std::ranges::find_if(DataList_, [&](const auto& entry) { return upperCased(entry.CouponNumber_) == wanted; });
    if (found != DataList_.end()) DataList_.erase(found);
    Sort(true);
}

bool ThanksCouponDataList::isSearch(std::string_view number) const {
    // The stored numbers are not all in upper case, so both sides have to be converted.
    const std::string wanted = upperCased(number);
    return std::ranges::any_of(DataList_, [&](const auto& entry) { return upperCased(entry.CouponNumber_) == wanted; });
}

const ThanksCouponDataList::THANKS_COUPON_DATA_SAVE* ThanksCouponDataList::GetData(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    // Points into the vector, so it is good only until the next add, delete or sort; copy what
    // must last longer.
    return &DataList_[static_cast<size_t>(index)];
}

void ThanksCouponDataList::Sort(bool bSort) {
    if (DataList_.empty()) return;
    if (Count() == Old_Count_ && !bSort) return;
    constexpr auto kLadder = static_cast<uint8_t>(REWARD_TYPE::LADDER_COUNT);
    const auto isLadder = [](const THANKS_COUPON_DATA_SAVE& entry) { return entry.RewardType_ == kLadder; };
    // Stable, so the others keep their order and equal ladder counts theirs.
    const auto others = std::ranges::stable_partition(DataList_, isLadder);
    // The ladder coupons end where the others begin, so only they are ordered by count: chip A,
    // ladder 3, chip B, ladder 5 becomes ladder 5, ladder 3, chip A, chip B.
    std::stable_sort(DataList_.begin(), others.begin(), OnCustomSort_Ladder);
    Old_Count_ = Count();
}

void ThanksCouponDataList::Save() const {
    Json stored = Json::object();
    stored.set("Count", Count());
    stored.set("DataList_", platform::toJson(DataList_));
    // The whole book is one string under one key, so each save replaces all of it.
    platform::preferences().setString(GetSaveKey(), stored.dump());
    platform::preferences().save();
}

}  // namespace zelk
