#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/savable_singleton.h"

namespace zelk {

struct THANKS_COUPON_DATA;

// The book of thanks coupons, kept on the device in display order: it belongs to the device, not to an account.
// Its changes are stored only when a caller saves it.
class ThanksCouponDataList : public SavableSingleton<ThanksCouponDataList> {
public:
    static constexpr std::string_view kSaveKey = "ThanksCouponDataList";
    static constexpr size_t kMaxCount = 1000;

    struct THANKS_COUPON_DATA_SAVE {
        uint8_t RewardType_ = 0;
        uint8_t SubInfo_ = 0;
        uint8_t SubRewardType_ = 0;
        int64_t RewardValue_ = 0;
        std::string CouponNumber_;
    };

    // A full book drops its front entry first. Numbers are not tested for duplicates.
    void Add_ThanksCoupon(const THANKS_COUPON_DATA& data);
    // Removes the first entry of that number, letter case aside; sorts even when none was.
    void Delete_ThanksCoupon(std::string_view number);
    bool isSearch(std::string_view number) const;
    // The entry, or none past the end.
    const THANKS_COUPON_DATA_SAVE* GetData(int index) const;
    int32_t Count() const { return static_cast<int32_t>(DataList_.size()); }
    // Ladder coupons first, the largest count first; the others after them in their order. Unforced, it does nothing
    // while the count is what it was at the last sort.
    void Sort(bool bSort);

    // Writes the book with its count first, as the stored form has it.
    void Save() const;

    std::vector<THANKS_COUPON_DATA_SAVE> DataList_;

private:
    int32_t Old_Count_ = 0;
};
BOOST_DESCRIBE_STRUCT(ThanksCouponDataList::THANKS_COUPON_DATA_SAVE, (),
                      (RewardType_, SubInfo_, SubRewardType_, RewardValue_, CouponNumber_))
// Count is written by Save and ignored when the book is read.
BOOST_DESCRIBE_STRUCT(ThanksCouponDataList, (), (DataList_))

}  // namespace zelk
