/*
 * Show() starts a countdown on the game clock, and update() advances it and rewrites the label
 * until the time has run out, when Show(0) stops and hides it.
 */
#include "games/gostop/view/open_timer_gs.h"

#include <string>

#include "engine/core/clock.h"
#include "ui/label.h"

namespace zelk {

void OpenTimer_GS::awake() {
    UILabel_Time_ = node().getInChildren<ui::Label>();
}

void OpenTimer_GS::Show(float ftime) {
    cancelDelayedCalls();
    RunTime_ = ftime;
    Elapsed_Time_ = 0;
    temp_time_old = 0;
    node().setActive(ftime > 0);
    if (ftime > 0 && UILabel_Time_) UILabel_Time_->setText(std::to_string(static_cast<int>(ftime)));
}

void OpenTimer_GS::update() {
    if (RunTime_ <= 0) return;
    Elapsed_Time_ += static_cast<float>(gameClock().delta());
    // Cut towards zero: the second after the end still counts as none left.
    const int left = static_cast<int>(RunTime_ - Elapsed_Time_);
    if (left < 0) return Show(0);
    // From 3 seconds, 2.5 left is cut to 2 and shows 3.
    if (UILabel_Time_) UILabel_Time_->setText(std::to_string(left + 1));
    temp_time_old = left;
}

}  // namespace zelk
