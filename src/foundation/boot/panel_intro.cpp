/*
 * Collects the boot steps, runs them one after another and moves the bar and percentage along. A
 * step runs in one go, without giving up the frame; the frames that follow it just animate its
 * share of the bar.
 */
#include "foundation/boot/panel_intro.h"

#include "foundation/boot/boot_plan.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/resource_manager.h"
#include "foundation/services/push_notifications.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/user_info_manager.h"
#include "net/web/www_manager.h"

namespace zelk {
namespace {

// The bar glides over each step in so many frames, where it would otherwise flash past.
constexpr int kFramesPerStep = 8;

// The foundation's steps stand first, so a feature's step runs after settings, user info and
// resources had their turn. The features' steps are copied, which leaves BootPlan intact for the
// next load of the scene.
std::vector<std::function<void()>> bootSteps() {
    std::vector<std::function<void()>> steps{
        [] { SettingInfoManager::Instance().Load(); },
        registerForPushNotifications,
        [] { UserInfoManager::Instance().LoadUserInfoFromPlayerPrefs(); },
        [] { UserInfoManager::Instance().LoadUserGameTypePlayerPrefs(); },
        [] { ResourceManager::Instance().Load(); },
        [] { SoundManager::Instance().load(); },
    };
    const auto& ofFeatures = BootPlan::Instance().steps;
    steps.insert(steps.end(), ofFeatures.begin(), ofFeatures.end());
    return steps;
}

}  // namespace

void Panel_Intro::awake() {
    const auto view = ui::Layout::load(node(), "foundation/panel_intro");
    Progress_ = view.find<ui::ProgressBar>("Progress_");
    Label_Percent_ = view.find<ui::Label>("Label_Percent_");
    Label_Tip_ = view.find<ui::Label>("Label_Tip_");
    PopupManager::GetInst()->placeNoticesAt(view.node("NoticesAt"));
    WWWManager::Instance().tipArrived.connect(this, [this](const auto& tip) { Label_Tip_->setText(tip.value_or("")); });
}

Routine Panel_Intro::Loading() {
    // Comes before the first showProgress, which needs the bar and label that awake looks up.
    node().setActive(true);
    showProgress(0);
    const auto steps = bootSteps();
    const auto frameCount = static_cast<float>(steps.size() * kFramesPerStep);
    float framesDone = 0;
    for (const auto& step : steps) {
        engine::guarded("boot step", step);
        for (int frame = 0; frame < kFramesPerStep; ++frame) {
            // With eight steps there are 64 frames: the first step moves the bar from 1/64 to
            // 8/64, shown as 1% to 12% because the percentage is truncated, and the last frame
            // reaches 64/64.
            showProgress(++framesDone / frameCount);
            co_await nextFrame();
        }
    }
    // Set after the last step, so that the steps themselves still run before the first run is
    // marked as done.
    SettingInfoManager::Instance().SetFirstRunDone();
}

void Panel_Intro::showProgress(float fraction) {
    Progress_->setValue(fraction);
    Label_Percent_->setText(ui::format("{0}%", static_cast<int>(fraction * 100)));
}

}  // namespace zelk
