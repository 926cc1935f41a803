/*
 * Runs the game centre window, which moves between a lobby of games and one game's view. A tap on
 * a game only sends a request; the view opens when the server's reply calls Show_Game. Leaving
 * goes back one level at a time through OnBTN_Exit. Show and the last step of OnBTN_Exit are a
 * pair: screen wake, music and the open or close message to the server are set in one and undone
 * in the other.
 */
#include "minigames/panel_game_center.h"

#include "foundation/enums/enum_numbers.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/resource_manager.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "lobby/lobby_event_receiver.h"
#include "minigames/game_center/game_center_manager.h"
#include "minigames/game_center/panel_dart.h"
#include "minigames/game_center/panel_day_night.h"
#include "minigames/girl_manager_etc.h"
#include "minigames/panel_girl.h"
#include "platform/device.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace zelk {
namespace {

constexpr Vec3 kCloseWithGames{900, 419, 0};
constexpr Vec3 kCloseWithoutGames{-600, 419, 0};
constexpr float kOpeningWait = 10;
constexpr float kGameWait = 60;
constexpr float kNoticeSeconds = 2;

GameCenterManager& manager() {
    return GameCenterManager::Instance();
}

void openSoon() {
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr(STRING_NUMBER::OPEN_SOON_WORD));
}

}  // namespace

void Panel_GameCenter::bind(const ui::Layout& view) {
    CenterLobby_ = view.node("CenterLobby_");
    BackGround_ = view.node("BackGround_");
    CloseButton_ = view.node("CloseButton_");
    Panel_Dart_ = &view.node("Panel_Dart_").add<Panel_Dart>(view.at("Panel_Dart_"));
    Panel_DayNight_ = &view.node("Panel_DayNight_").add<Panel_DayNight>(view.at("Panel_DayNight_"));
    // Neither game is visible until Show_Game picks one.
    Panel_Dart_->node().setActive(false);
    Panel_DayNight_->node().setActive(false);
    Panel_Girl_ = &view.node("Panel_Girl_").add<Panel_Girl>(view.at("Panel_Girl_"));
    // Panel_Girl is a Component and not a Window, yet OnBTN_Exit looks it up with ifOpen as if it
    // were one.
    adoptWindow(*Panel_Girl_);
    view.onClick("BTN_Dart", this, &Panel_GameCenter::OnBTN_Dart);
    view.onClick("BTN_DayNight", this, &Panel_GameCenter::OnBTN_DayNight);
    view.onClick("BTN_NextGame", this, &Panel_GameCenter::OnBTN_NextGame);
    view.onClick("CloseButton_", this, &Panel_GameCenter::OnBTN_Exit);
}

void Panel_GameCenter::Show() {
    // The manager is a singleton and can outlive this scene's window, so the callback is bound to
    // the window's life.
    manager().onRefresh_GameCenter_ = whileAlive(*this, [this] { Refresh_GameCenter(); });
    platform::device().keepScreenAwake(true);
    PopupManager::GetInst()->OnOffWaitCircle(true, kOpeningWait);
    open();
    // Draws from the state the manager already holds, without waiting for the answer to the
    // request below.
    Refresh_GameCenter();
    SendFunctions::GC_Info();
    SendFunctions::GC_PanelOpenClose(GC_GAME_PANEL_OPEN_CLOSE::OPEN);
    SoundManager::Instance().StopBGM();
    SoundManager::Instance().PlaySound(SOUND_NUMBER::ONDRA_BGM, true, false);
    Panel_Girl_->ShowImage();
    Panel_Girl_->Button_Girl_->setActive(GirlManager_ETC::Instance().isTodayBonus());
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("온드라");
}

// NONE, like any type but the two games, gives the general title, which is how the lobby gets it
// back.
void Panel_GameCenter::setTitle(GC_GAME_TYPE type) {
    const char* key = type == GC_GAME_TYPE::DART       ? "GC_TITLE_DART"
                      : type == GC_GAME_TYPE::DAYNIGHT ? "GC_TITLE_DAYNIGHT"
                                                       : "GC_TITLE";
    view().find<ui::Label>("Label_Title")->setText(tr(key));
}

// Always ends in the lobby, so a refresh that comes while a game is shown hides that game. With no
// game on, the lobby and background go too, and the close button moves from x 900 to x -600 at the
// same height.
void Panel_GameCenter::Refresh_GameCenter() {
    const bool any = manager().Get_On_GameCount() > 0;
    CenterLobby_->setActive(any);
    BackGround_->setActive(any);
    Panel_Dart_->Hide();
    Panel_DayNight_->Hide();
    CloseButton_->setPosition(any ? kCloseWithGames : kCloseWithoutGames);
    setTitle(GC_GAME_TYPE::NONE);
}

void Panel_GameCenter::openGame(GC_GAME_TYPE type) {
    playSound(SOUND_NUMBER::CLICK);
    // The game's enum number is the index into OnOff_. Only 1 counts as on; for anything else the
    // notice appears and no request is sent.
    if (manager().SC_RST_GC_INFO_.OnOff_[toInt(type)] != 1) return openSoon();
    PopupManager::GetInst()->OnOffWaitCircle(true, kGameWait);
    SendFunctions::GC_GameInfo(type);
}

void Panel_GameCenter::OnBTN_DayNight() {
    openGame(GC_GAME_TYPE::DAYNIGHT);
}

void Panel_GameCenter::OnBTN_Dart() {
    openGame(GC_GAME_TYPE::DART);
}

void Panel_GameCenter::OnBTN_NextGame() {
    playSound(SOUND_NUMBER::CLICK);
    openSoon();
}

void Panel_GameCenter::Show_Game(GC_GAME_TYPE type) {
    if (type != GC_GAME_TYPE::DART && type != GC_GAME_TYPE::DAYNIGHT) return;
    // Ends the wait that openGame began.
    PopupManager::GetInst()->OnOffWaitCircle(false, kGameWait);
    CenterLobby_->setActive(false);
    setTitle(type);
    if (type == GC_GAME_TYPE::DART) {
        Panel_Dart_->Show();
        SendFunctions::GC_Req_History(type, manager().DartLastGameSeq_);
    } else {
        Panel_DayNight_->Show();
        SendFunctions::GC_Req_History(type, manager().DayNightLastGameSeq_);
    }
}

// The close button, the back key and Hide() all come here. Hide() therefore closes the window only
// from the lobby; with a game shown it just returns to the lobby.
void Panel_GameCenter::OnBTN_Exit() {
    playSound(SOUND_NUMBER::CLICK);
    for (GcGameView* game :
         {static_cast<GcGameView*>(Panel_DayNight_.get()), static_cast<GcGameView*>(Panel_Dart_.get())}) {
        if (!game->isShown()) continue;
        // A running bet holds the player in the game: the notice is shown and nothing is hidden or
        // closed.
        if (game->Betting_) {
            return PopupManager::GetInst()->ShowNotify(ResourceManager::GetNotifyLabel(),
                                                       tr(STRING_NUMBER::GC_CANTCLOSE_WINDOW_WHILE_BET), kNoticeSeconds,
                                                       -100, 100, false);
        }
        game->Hide();
        CenterLobby_->setActive(true);
        setTitle(GC_GAME_TYPE::NONE);
        return;
    }
    // Reached only when neither game is shown. A wait raised by Show or openGame may still be up,
    // and must not outlast the window.
    PopupManager::GetInst()->OnOffWaitCircle(false, kGameWait);
    close();
    if (const auto mascot = ifOpen<Panel_Girl>()) mascot->HIde();
    SendFunctions::GC_PanelOpenClose(GC_GAME_PANEL_OPEN_CLOSE::CLOSE);
    platform::device().keepScreenAwake(false);
    LobbyEventReceiver::PlayBMG();
}

}  // namespace zelk
