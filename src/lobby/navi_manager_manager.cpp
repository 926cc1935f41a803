// The title screen and the door.

#include "lobby/navi_manager_manager.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/scenes.h"
#include "foundation/app_signals.h"
#include "foundation/boot/boot_plan.h"
#include "foundation/boot/panel_intro.h"
#include "foundation/const_values.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "login/view/panel_login.h"
#include "login/view/panel_login_retry.h"
#include "net/web/www_manager.h"
#include "ui/layout.h"

namespace zelk {
namespace {

constexpr Vec3 kBackgroundDown{0, -195, 0};
constexpr Vec3 kBackgroundUp{0, 1800, 0};
constexpr float kRaiseSeconds = 0.5f;

// While bLoad_ is not set the sound is skipped, not put off.
void playOnceLoaded(SOUND_NUMBER sound) {
    if (SoundManager::Instance().bLoad_) playSound(sound);
}

}  // namespace

void NaviManagerManager::install() {
    BootPlan& plan = BootPlan::Instance();
    plan.prepareScreen = [] {
        GetInst()->Init();
        GetInst()->Set_CLIENT_TYPE_BG(ConstValues::CLIENT_TYPE_);
    };
    plan.showIntro = [] { return GetInst()->ShowIntro(); };
    plan.showLogin = [](bool shown) {
        if (shown) {
            GetInst()->ShowLogin();
            return;
        }
        GetInst()->Hide_Login();
        // This must follow Hide_Login(), which stops a watch that is already running.
        GetInst()->loginRetry().watchLogin();
    };

    // Navigation is built with the title screen, after the first picture, or by whatever needs it sooner.
    const Node& always = scenes().persistentRoot();
    appSignals().connectionLost.connect(always, [] { GetInst()->LostConnection(); });
    appSignals().logOutRequested.connect(always, [] { GetInst()->LogOut(); });
    appSignals().loggedOut.connect(always, [] {
        forgetAccount();
        // What the tables left for the next visit was the account's.
        GetInst()->keepsakes_.clear();
    });
}

void NaviManagerManager::awake() {
    const auto view = ui::Layout::load(node(), "lobby/navigation");
    BackGround_ = view.find("BackGround_");
    BoxCollider_ = view.find("BoxCollider_");
    BG_CLIENT_TYPE_ = view.findAll("BG_CLIENT_TYPE_");
    Label_Tip_ = view.find<ui::Label>("Label_Tip_");
    tipPlate_ = view.find("Tip");
    Label_Copyright_ = view.find<ui::Label>("Label_Copyright_");
    Panel_Intro_ = view.node("Panel_Intro_").add<Panel_Intro>();
    loginPlace_ = view.find("Panel_Login_");
    loginRetryPlace_ = view.find("Panel_LoginRetry_");

    Anim_ScreenTrans = view.find<engine::Animator>("Anim_ScreenTrans");
    // The door's animation drives the rest through these two events: at the first the door may be
    // held shut, at the second it is put away.
    Anim_ScreenTrans->onEvent("Recv_ScreenClosed", *this, [this] { Recv_ScreenClosed(); });
    Anim_ScreenTrans->onEvent("Recv_ScreenTransAnimDone", *this, [this] { Recv_ScreenTransAnimDone(); });

    // A notice that came while the lobby was being built waits until it can be seen with the lobby behind it.
    PopupManager::GetInst()->holdPopupsWhile(*this, [this] { return lobbyBehindDoor_ && isDoorShowing(); });

    // A tip that arrives empty hides the plate, so an older one does not linger.
    WWWManager::Instance().tipArrived.connect(this, [this](const auto& tip) { tip ? Tip_Show(*tip) : Tip_Hide(); });
    StringManager::Instance().languageChanged.connect(this, &NaviManagerManager::Tip_Loading);
}

void NaviManagerManager::Init() {
    Panel_Intro_->node().setActive(false);
    Hide_Login();
    lowerBackground();
}

void NaviManagerManager::Set_CLIENT_TYPE_BG(CLIENT_TYPE Client_Type) {
    // Editions count from 1 in the order of the list. A type with the value 2 leaves only the
    // second background on, and a value outside the list turns them all off.
    for (int edition = 1; const auto& background : BG_CLIENT_TYPE_)
        background->setActive(edition++ == toInt(Client_Type));
    Label_Copyright_->setText(ConstValues::Setting("copyright"));
    Label_Copyright_->node().setActive(true);
}

Routine NaviManagerManager::ShowIntro() {
    co_await nextFrame();
    Hide_Login();
    lowerBackground();
    Tip_Loading();
    // Only a lost connection brings a player who has logged in back here. The news passes over the hall, clear of
    // the bar that the intro shows.
    Panel_Intro_->node().setActive(true);
    if (UserInfoManager::Instance().LoginSucceed_)
        PopupManager::GetInst()->ShowToast(tr(STRING_NUMBER::CUT_CONNECTION_WILLL_TRY));
    // Whoever awaits ShowIntro() thereby waits for the panel's loading too.
    co_await Panel_Intro_->Loading();
}

void NaviManagerManager::ShowLogin() {
    lowerBackground();
    Panel_Intro_->node().setActive(false);
    loginRetry().stopWatching();
    login().Show();
    Tip_Hide();
}

void NaviManagerManager::Hide_Login() {
    // This reads the member instead of calling loginRetry(), so that hiding does not build a panel
    // that was not needed yet.
    if (Panel_LoginRetry_) Panel_LoginRetry_->stopWatching();
    if (isLoginShowing()) Panel_Login_->Hide();
}

bool NaviManagerManager::isLoginShowing() const {
    return Panel_Login_ && Panel_Login_->isOpen();
}

Panel_Login& NaviManagerManager::login() {
    if (!Panel_Login_) Panel_Login_ = loginPlace_->add<Panel_Login>();
    return *Panel_Login_;
}

Panel_LoginRetry& NaviManagerManager::loginRetry() {
    if (!Panel_LoginRetry_) Panel_LoginRetry_ = loginRetryPlace_->add<Panel_LoginRetry>();
    return *Panel_LoginRetry_;
}

void NaviManagerManager::ShowBlock() {
    Panel_Intro_->node().setActive(false);
    Hide_Login();
    MoveToDown();
}

void NaviManagerManager::MoveToDown() {
    Anim_ScreenTrans->node().setActive(true);
    Anim_ScreenTrans->play("Door");
    // A door that was held earlier may still have speed 0. EM_GotoLobby() takes that value as the
    // sign of a shut door, so it must be 1 again before the wait begins.
    Anim_ScreenTrans->setSpeed(1);
    playSound(SOUND_NUMBER::BLACKJACK_SHIELD);
}

// Runs when the door is shut. It is held only while a way to the lobby runs and the scene is still
// the intro; EM_GotoLobby() waits for this zero speed, and MoveToUp() or giveUpWayToLobby() sets
// the door going again. In other cases, as after ShowBlock(), it plays on and opens by itself.
void NaviManagerManager::Recv_ScreenClosed() {
    const bool lobbyAwaited = toLobby_.running() && UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::INTRO;
    if (lobbyAwaited) Anim_ScreenTrans->setSpeed(0);
}

// Switching the node off is what makes isDoorShowing() false, and with that the popups held back
// in awake() may appear.
void NaviManagerManager::Recv_ScreenTransAnimDone() {
    Anim_ScreenTrans->node().setActive(false);
    lobbyBehindDoor_ = false;
}

bool NaviManagerManager::isDoorShowing() const {
    return Anim_ScreenTrans->node().activeSelf();
}

// Refused entries to a table call this too, to end the wait circle. With the title screen already
// up, only the sound, the circle and the door's speed are touched.
void NaviManagerManager::MoveToUp() {
    playOnceLoaded(SOUND_NUMBER::MAIN_DOOR_OPEN);
    raiseBackground();
    PopupManager::GetInst()->OnOffWaitCircle(false);
    Anim_ScreenTrans->setSpeed(1);
}

void NaviManagerManager::Hide() {
    playOnceLoaded(SOUND_NUMBER::MAIN_DOOR_CLOSE);
    raiseBackground();
}

void NaviManagerManager::lowerBackground() {
    // A rise still under way would carry the picture off again and end in FinishHide(), so it is
    // stopped before the position is set.
    engine::stopTweens(*BackGround_);
    BackGround_->setPosition(kBackgroundDown);
    BackGround_->setActive(true);
    BoxCollider_->setActive(true);
}

// Does nothing when the title screen is already hidden. Otherwise the collider and an open login
// stay in place during the half second of the rise, until FinishHide() removes them.
void NaviManagerManager::raiseBackground() {
    if (!BackGround_->activeSelf()) return;
    engine::tweenPosition(*BackGround_, kBackgroundUp, kRaiseSeconds, engine::Ease::InOut).then(*this, [this] {
        FinishHide();
    });
}

void NaviManagerManager::FinishHide() {
    BoxCollider_->setActive(false);
    Hide_Login();
    BackGround_->setActive(false);
}

// Returns at once. The answer comes through the tipArrived signal connected in awake().
void NaviManagerManager::Tip_Loading() {
    startRoutine(WWWManager::Instance().tip_loading());
}

void NaviManagerManager::Tip_Show(std::string_view msg) {
    Label_Tip_->setText(msg);
    Tip_Show();
}

// Brings back the last tip without a new request, since Tip_Hide() leaves the label's text alone.
// With no text the plate stays hidden.
void NaviManagerManager::Tip_Show() {
    tipPlate_->setActive(!Label_Tip_->text().empty());
}

void NaviManagerManager::Tip_Hide() {
    tipPlate_->setActive(false);
}

void NaviManagerManager::OnBTN_Spin() {
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->OnBTN_Spin();
}

}  // namespace zelk
