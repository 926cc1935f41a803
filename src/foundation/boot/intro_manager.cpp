#include "foundation/boot/intro_manager.h"

#include "engine/anim/animator.h"
#include "foundation/boot/boot_plan.h"
#include "foundation/const_values.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "net/packet_manager.h"

namespace zelk {

void IntroManager::awake() {
    UserInfoManager::Instance().SCENE_INDEX_ = SCENE_INDEX::INTRO;
    ConstValues::MakeBundleVersion();
    view_ = ui::Layout::load(node(), "foundation/intro");
    view_.onClick("BTN_Skip", this, [this] { filmSkipped_ = true; });
}

void IntroManager::start() {
    startRoutine(Loading());
}

Routine IntroManager::Loading() {
    const BootPlan& plan = BootPlan::Instance();
    plan.prepareScreen();
    co_await EM_PlayFilm();
    plan.prepareScreen();
    co_await plan.showIntro();
    logIn();
}

Routine IntroManager::EM_PlayFilm() {
    const auto film = view_.find<engine::Animator>("Film_");
    film->play("Opening");
    co_await until([&] { return filmSkipped_ || film->finished(); });
    view_.hide("Film_");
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
