#pragma once

#include "foundation/base_singleton.h"

namespace zelk {

// The coupon book.
class Thanks_CouponManager_ETC : public BaseSingleton<Thanks_CouponManager_ETC> {
public:
    bool IsUse() const { return false; }
};

}  // namespace zelk
