#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/enums/client_type.h"
#include "foundation/enums/declarations.h"
#include "foundation/persistent_singleton.h"
#include "games/common/model/entered_table.h"

namespace zelk {

namespace engine {
class Animator;
}
namespace ui {
class Label;
}

class Panel_Intro;
class Panel_Login;
class Panel_LoginRetry;
struct SC_RST_ENTER_TABLE;

// Leads from scene to scene. It owns the title screen with its boot and login panels, and the door that hides a change
// of scene.
class NaviManagerManager : public PersistentSingleton<NaviManagerManager> {
public:
    static constexpr std::string_view kNodeName = "NaviManagerManager";

    // Takes its part in the boot, and listens for a lost connection and a log-out.
    static void install();

    void Init();
    void Set_CLIENT_TYPE_BG(CLIENT_TYPE Client_Type);
    Routine ShowIntro();
    void ShowLogin();
    void Hide_Login();
    bool isLoginShowing() const;

    // Shuts the door, which then opens again by itself. Whoever enters or leaves a table asks half a second later.
    void ShowBlock();
    // Lets a held door open, raises the title screen and ends the wait circle.
    void MoveToUp();
    // Raises the title screen. A table's scene calls it as it starts.
    void Hide();
    bool isDoorShowing() const;

    // `arrived` runs as the door opens on the lobby.
    void GotoLobby(std::function<void()> arrived = {});
    // While the way to the lobby runs, `told` takes the place of what waits for the door to open; false when no way
    // runs.
    bool tellOnArrival(std::function<void()> told);
    Routine ShowTitleInLobby();
    void Receive_EnterTable(const SC_RST_ENTER_TABLE& reply);
    // What the last enter reply said of the table, for its scene's controller.
    const TableEntry& tableEntry() const { return TableEntry_; }
    // What the tables of a game left for the next visit.
    TableKeepsake& keepsake(GAME_TYPE game) { return keepsakes_[game]; }
    void Receive_EnterTable_YOU_PLAYING(const SC_RST_ENTER_TABLE& reply);

    void LostConnection();
    void LogOut();

    // Asks the web for a tip, which the boot panel and the door then show.
    void Tip_Loading();
    void Tip_Show(std::string_view msg);
    void Tip_Show();
    void Tip_Hide();

    void OnBTN_Spin();
    // No screen shows the slot jackpot at present.
    void ShowJackpot(int64_t /*jackpot*/) {}

    // Set by a table list that wants to try another table when a poker, Badugi or Hold'em one answers "already
    // playing".
    std::function<void(const SC_RST_ENTER_TABLE&)> onEnterTable_YOU_PLAYING;
    Ref<engine::Animator> Anim_ScreenTrans;

private:
    void awake() override;

    // The login panels are built when first shown, not before the title screen's first picture.
    Panel_Login& login();
    Panel_LoginRetry& loginRetry();

    void MoveToDown();
    void Recv_ScreenClosed();
    void Recv_ScreenTransAnimDone();
    void lowerBackground();
    void raiseBackground();
    void FinishHide();
    Routine EM_GotoLobby();
    void giveUpWayToLobby();
    static void forgetAccount();

    Ref<Node> BackGround_;
    Ref<Node> BoxCollider_;
    std::vector<Ref<Node>> BG_CLIENT_TYPE_;
    Ref<Panel_Intro> Panel_Intro_;
    Ref<Node> loginPlace_;
    Ref<Node> loginRetryPlace_;
    Ref<Panel_Login> Panel_Login_;
    Ref<Panel_LoginRetry> Panel_LoginRetry_;
    Ref<Node> tipPlate_;
    Ref<ui::Label> Label_Tip_;
    Ref<ui::Label> Label_Copyright_;
    RoutineHandle toLobby_;
    // What the way to the lobby tells as its door opens.
    std::function<void()> onArrival_;
    TableEntry TableEntry_;
    std::map<GAME_TYPE, TableKeepsake> keepsakes_;
    // From the start of the way to the lobby until its door has opened all the way.
    bool lobbyBehindDoor_ = false;
};

}  // namespace zelk
