#include "foundation/popup/wait_circle.h"

#include <limits>

#include "engine/core/clock.h"
#include "foundation/app_signals.h"
#include "platform/system_dialog.h"
#include "ui/layout.h"

namespace zelk {
namespace {

constexpr double kSecondsUntilLost = 10;

}  // namespace

void WaitCircle::awake() {
    const ui::Layout view = ui::Layout::load(node(), "foundation/wait_circle");
    Circle_ = view.find("WaitCircle_");
    Look_ = view.find("Look_");
}

void WaitCircle::set(bool shown, float limitSeconds) {
    Circle_->setActive(shown);
    hideAt_ = limitSeconds > 0 ? gameClock().realNow() + limitSeconds : std::numeric_limits<double>::infinity();
}

void WaitCircle::update() {
    if (gameClock().realNow() > hideAt_) Circle_->setActive(false);
    if (!shown()) {
        secondsOnScreen_ = 0;
        return;
    }
    // Such a dialog shades the game by itself: a circle beneath it would dim the game a second time.
    Look_->setActive(!platform::systemDialogs().anyOverTheGame());
    // Summed by frames, so a pause adds nothing; nor does the time a player spends in a dialog of the system.
    if (!platform::systemDialogs().anyOpen()) secondsOnScreen_ += gameClock().realDelta();
    if (secondsOnScreen_ <= kSecondsUntilLost) return;

    secondsOnScreen_ = 0;
    Circle_->setActive(false);
    appSignals().connectionLost.emit();
}

}  // namespace zelk
