#include "foundation/boot/intro_manager.h"

#include "engine/anim/animator.h"
#include "foundation/boot/boot_plan.h"
#include "foundation/boot/panel_intro.h"
#include "foundation/const_values.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "net/packet_manager.h"

namespace zelk {

void IntroManager::awake() {
    UserInfoManager::Instance().SCENE_INDEX_ = SCENE_INDEX::INTRO;
    ConstValues::MakeBundleVersion();
    view_ = ui::Layout::load(node(), "foundation/intro");
    view_.setText("Label_Copyright_", ConstValues::Setting("copyright"));
    view_.onClick("BTN_Skip", this, [this] { filmSkipped_ = true; });
}

void IntroManager::start() {
    startRoutine(Loading());
}

Routine IntroManager::Loading() {
    const BootPlan& plan = BootPlan::Instance();
    if (plan.prepareScreen) plan.prepareScreen();
    co_await EM_PlayFilm();
    if (plan.prepareScreen) plan.prepareScreen();

    if (plan.showIntro) {
        co_await plan.showIntro();
    } else {
        co_await node().createChild("Panel_Intro_").add<Panel_Intro>().Loading();
    }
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
    if (const auto& showLogin = BootPlan::Instance().showLogin) showLogin(!stored);
    if (!stored) return;

    PopupManager::GetInst()->OnOffWaitCircle(true);
    user.LoginState_ = LOGINSTATE::LS_LOGIN;
    PacketManager::GetInst()->CheckIsPossibleLogin();
}

}  // namespace zelk
