/*
 * Show and Hide each describe their bounce as a list of legs, which one routine plays in turn
 * before it calls the action. With the default times Show takes 0.1 + 0.2 = 0.3 s and Hide 0.1 +
 * 0.2 + 0.15 = 0.45 s.
 */
#include "widgets/effects/qv_pliv_popup_scale.h"

#include "engine/anim/tween.h"

namespace zelk {
namespace {

constexpr Vec3 kShowPeak{1.1f, 1.1f, 1};
constexpr Vec3 kHidePeak{1.2f, 1.2f, 1};

}  // namespace

void QvPlivPopupScale::Show(std::function<void()> action) {
    // A bounce-out still running would close the popup that has just come back.
    stopAllRoutines();
    node().setActive(true);
    node().setScale({StartEndX_, StartEndY_, 1});
    startRoutine(EM_Bounce({{kShowPeak, upTime_, Ease::In}, {Vec3(1), DownTime2nd_, Ease::Out}}, std::move(action)));
}

void QvPlivPopupScale::Hide(std::function<void()> action) {
    startRoutine(EM_Bounce({{kHidePeak, upTime_, Ease::In},
                            {Vec3(1), DownTime2nd_, Ease::In},
                            {{StartEndX_, StartEndY_, 1}, DownTime1st_, Ease::Out}},
                           std::move(action)));
}

// Both parameters are taken by value, because the routine outlives the call that started it.
Routine QvPlivPopupScale::EM_Bounce(std::vector<Leg> legs, std::function<void()> action) {
    for (const Leg& leg : legs) {
        engine::tweenScale(node(), leg.scale, leg.seconds, leg.ease);
        co_await seconds(leg.seconds);
    }
    if (action) action();
}

}  // namespace zelk
