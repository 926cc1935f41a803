#pragma once

#include "engine/core/node.h"

namespace zelk {

// The strip of tabs by which the bank, bag, coupon book and history windows give way to one another. Add it to a bare
// node inside such a window.
class Panel_Menu_Tab : public Component {
public:
    enum class Tab { Bank, Bag, CouponBook, History };

    // The tab of the window that it is in.
    explicit Panel_Menu_Tab(Tab own) : own_(own) {}

private:
    void awake() override;

    Tab own_;
};

}  // namespace zelk
