#pragma once

#include "engine/core/node.h"

namespace zelk {

namespace ui {
class Layout;
}

// The strip of tabs by which the bank, bag, coupon book and history windows give way to one another. Add it to a bare
// node inside such a window.
class Panel_Menu_Tab : public Component {
public:
    enum class Tab { Bank, Bag, CouponBook, History };

    // The tab of the window that it is in.
    explicit Panel_Menu_Tab(Tab own) : own_(own) {}

    // Shows the strip of the window laid out in `view` while the menu stands beneath it. Opened from elsewhere, the
    // window closes up over the band that the strip takes, so that no empty band stands under its title.
    static void showIn(const ui::Layout& view, bool shown);

private:
    void awake() override;

    Tab own_;
};

}  // namespace zelk
