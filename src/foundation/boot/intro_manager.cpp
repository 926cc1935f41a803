/*
 * Plays the opening film, runs the boot loader, then logs in with the stored account or shows the
 * login panel. The screens come from the functions in BootPlan, which must be set before this
 * scene starts: calling an empty std::function throws.
 */
#include "foundation/boot/intro_manager.h"

#include "foundation/boot/boot_plan.h"
#include "foundation/const_values.h"
#include "foundation/enums/login_state.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "net/packet_manager.h"
#include "platform/video.h"

namespace zelk {

void IntroManager::awake() {
    UserInfoManager::Instance().SCENE_INDEX_ = SCENE_INDEX::INTRO;
    ConstValues::MakeBundleVersion();
}

void IntroManager::start() {
    startRoutine(Loading());
}

Routine IntroManager::Loading() {
    const BootPlan& plan = BootPlan::Instance();
    plan.prepareScreen();
    co_await platform::video().play("opening");
    plan.prepareScreen();
    co_await plan.showIntro();
    // Has to follow showIntro, whose boot steps load the user info that logIn reads to decide
    // whether an account is stored.
    logIn();
}

void IntroManager::logIn() {
    auto& user = UserInfoManager::Instance();
    const bool stored = user.LoginState_ != LOGINSTATE::LS_LOGOUT && !user.UserID_.empty();
    BootPlan::Instance().showLogin(!stored);
    if (!stored) return;

    PopupManager::GetInst()->OnOffWaitCircle(true);
    user.LoginState_ = LOGINSTATE::LS_LOGIN;
    PacketManager::GetInst()->CheckIsPossibleLogin();
}

}  // namespace zelk
