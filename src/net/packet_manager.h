#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/popup/popup_data.h"
#include "foundation/scene_singleton.h"
#include "net/route.h"

namespace zelk {

// Who may take the back key ahead of the stack of open panels, the strongest claim first.
enum class BackKeyClaim { Tutorial, WebView, EventWebView, FamilyWebView, SlotMachine };

// The network pump: moves requests and commands, watches the connection and answers the back key.
// It survives scene loads, so the routines of the network layer run on it.
class PacketManager final : public SceneSingleton<PacketManager> {
public:
    // Adds the one pump to the running world.
    static PacketManager& create(const RouteTable& routes);

    // True while the login and lobby connection is connecting or connected.
    bool IsConnected() const;
    void Connect();
    void DisConnect();

    // The web chain that every login begins with. It ends in Connect or in one of the message boxes below.
    void CheckIsPossibleLogin();
    void CheckNeedUpdate();

    void CheckYourInternet();
    void Proc_Maintenace(const std::string& message);
    void Proc_NewGame(const std::string& Url, const std::string& message);
    void Proc_Update();
    // Opens the app's store page.
    void OpenURL();

    void Proc_Android_BackButton();
    // While its owner lives, the handler is offered the back key; it returns whether it took it.
    void claimBackKey(BackKeyClaim claim, const engine::Object& owner, std::function<bool()> handler);

private:
    struct BackKeyHandler {
        BackKeyClaim claim;
        engine::Lifetime owner;
        std::function<bool()> take;
    };

    void awake() override;
    void start() override;
    void update() override;
    void onPause(bool paused) override;
    void onQuit() override;

    void pump();
    void sendQueued();
    void keepAlive();
    void watchConnection();
    void offerReconnect();
    void onNoServer();
    void offerToConnect();
    void hangUpAndTell(std::string message, PopupCallBack ok, PopupCallBack cancel = {},
                       BUTTON_TYPE buttons = BUTTON_TYPE::NORMAL);
    void stopChecks();
    bool offerBackKey() const;
    void quitOnSecondPress();

    bool running_ = false;
    double nextPumpAt_ = 0;
    double lastSendAt_ = 0;
    double secondsWithoutConnection_ = 0;
    int reconnectTries_ = 0;
    double quitPressUntil_ = 0;
    RoutineHandle startUpCheck_;
    RoutineHandle versionCheck_;
    std::vector<BackKeyHandler> backKeyHandlers_;
};

}  // namespace zelk
