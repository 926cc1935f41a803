/*
 * Drives the network from the frame loop: update watches the connection and, about twenty times a
 * second, pumps the queues of AsyncSocket. Connect starts the pump and DisConnect stops it. A lost
 * connection leads to a message box whose answer calls Connect again, and the count of tries
 * carries over from one attempt to the next until a login succeeds or the tries run out.
 */
#include "net/packet_manager.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "foundation/app_signals.h"
#include "foundation/const_values.h"
#include "foundation/enums/login_state.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/qv_log_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "net/active_table.h"
#include "net/async_socket.h"
#include "net/login_request_list.h"
#include "net/send_functions.h"

namespace zelk {
namespace {

constexpr double kPumpSeconds = 0.05;
// Three frames of a sixtieth must count as a full interval, whatever the rounding.
constexpr double kPumpTolerance = 0.001;
constexpr double kHeartbeatSeconds = 10;
constexpr double kSecondsBeforeReconnect = 15;
constexpr int kReconnectTries = 3;

bool loggedIn() {
    return UserInfoManager::Instance().LoginSucceed_;
}

// The player went to the store to write a review, and is back.
void claimReviewBonus() {
    UserInfoManager& user = UserInfoManager::Instance();
    if (!user.IsClickReviewButton_ || user.GetRivewBonus_ != 0) return;
    // Cleared before the request, so the next return to the app does not ask again.
    user.IsClickReviewButton_ = false;
    SendFunctions::Req_Review_BONUS();
}

void resynchroniseTable() {
    if (const Ref<ActiveTable> table = openTable()) table->resynchronise();
}

}  // namespace

PacketManager& PacketManager::create(const RouteTable& routes) {
    // The routes must be in place before the first Connect, since the network thread decodes with
    // them unlocked.
    AsyncSocket::Instance().setRoutes(routes);
    return scenes().persistentRoot().createChild("PacketManager").add<PacketManager>();
}

void PacketManager::awake() {
    AsyncSocket& sockets = AsyncSocket::Instance();
    sockets.connectFailed.connect(this, &PacketManager::onNoServer);
    sockets.dataArrived.connect(this, [](Domain domain) { LoginRequestList::Instance().onDataFrame(domain); });
    sockets.logged.connect(this, [](const std::string& line) { QvLogManager::GetInst()->Web_Log(line); });
}

void PacketManager::start() {
    engine::input().back.connect(this, &PacketManager::Proc_Android_BackButton);
    PopupManager::GetInst()->holdPopupsWhile(*this, [] { return !LoginRequestList::Instance().empty(); });
}

void PacketManager::onQuit() {
    // Comes first because DisConnect clears whatever is still queued.
    sendQueued();
    DisConnect();
}

bool PacketManager::IsConnected() const {
    const SOCKETSTATE state = AsyncSocket::Instance().SOCKETSTATE_();
    return state == SOCKETSTATE::SOCKET_CONNECTING || state == SOCKETSTATE::SOCKET_CONNECTED;
}

void PacketManager::Connect() {
    if (IsConnected()) {
        PopupManager::GetInst()->OnOffWaitCircle(false);
        return;
    }
    // In the state that a login leaves behind, the version reply would not log in again.
    LOGINSTATE& loginState = UserInfoManager::Instance().LoginState_;
    if (loginState == LOGINSTATE::LS_AUTOLOGIN) loginState = LOGINSTATE::LS_LOGIN;

    DisConnect();
    // Set after DisConnect, which turns it off. DisConnect also restarts the count of seconds
    // without a connection but leaves reconnectTries_ as it was.
    running_ = true;
    nextPumpAt_ = gameClock().realNow() + kPumpSeconds;
    AsyncSocket::Instance().Connect(ConstValues::GameServerIP_, ConstValues::GameServerPort_);
}

void PacketManager::DisConnect() {
    running_ = false;
    secondsWithoutConnection_ = 0;
    AsyncSocket::Instance().DisConnect();
    LoginRequestList::Instance().clear();
}

void PacketManager::update() {
    if (running_) watchConnection();
    const double now = gameClock().realNow();
    // running_ is tested again because watchConnection may just have hung up.
    if (!running_ || now < nextPumpAt_) return;
    // After a pump at 1.000 the next is due at 1.049, so the third frame at 1.050 qualifies;
    // without the tolerance, rounding could delay it to the fourth at about 1.067.
    nextPumpAt_ = now + kPumpSeconds - kPumpTolerance;
    pump();
}

void PacketManager::pump() {
    AsyncSocket& sockets = AsyncSocket::Instance();
    // Runs first because it may hold the authentication step, and until that has run the send
    // queue accepts nothing.
    sockets.runSelfQueue();
    sendQueued();
    sockets.runReceiveQueue();
    LoginRequestList::Instance().sendAfterSilence();
    keepAlive();
    // What the commands asked for need not wait for the next turn.
    sendQueued();
}

void PacketManager::sendQueued() {
    // The time moves only when bytes were handed to a socket, so keepAlive measures real silence
    // on the sending side.
    if (AsyncSocket::Instance().flushSendQueues()) lastSendAt_ = gameClock().realNow();
}

void PacketManager::keepAlive() {
    if (loggedIn() && gameClock().realNow() - lastSendAt_ > kHeartbeatSeconds) SendFunctions::Heartbeat();
}

void PacketManager::watchConnection() {
    if (!loggedIn()) {
        reconnectTries_ = 0;
        return;
    }
    if (!IsConnected()) {
        secondsWithoutConnection_ += gameClock().realDelta();
        // offerReconnect hangs up, which stops the pump and zeroes the seconds, so the box is not
        // raised again on the next frame.
        if (secondsWithoutConnection_ >= kSecondsBeforeReconnect) offerReconnect();
        return;
    }
    secondsWithoutConnection_ = 0;
    // Connect moves this state back to LS_LOGIN. Finding LS_AUTOLOGIN again after a counted try
    // therefore means that a new login has finished, and the open table can be brought up to date.
    const bool loggedInAgain = UserInfoManager::Instance().LoginState_ == LOGINSTATE::LS_AUTOLOGIN;
    if (reconnectTries_ > 0 && loggedInAgain) {
        reconnectTries_ = 0;
        resynchroniseTable();
    }
}

void PacketManager::offerReconnect() {
    // The count goes from 0 to 3 over three offers; the fourth call shows the box that ends the
    // app.
    if (reconnectTries_ < kReconnectTries) {
        ++reconnectTries_;
        offerToConnect();
        return;
    }
    hangUpAndTell(tr(STRING_NUMBER::PLEASE_CHECK_INTERNET), [] { engine::world().quit(); });
}

// Only the tries after a lost connection are counted; before the login the player may go on trying.
void PacketManager::onNoServer() {
    if (reconnectTries_ > 0) {
        offerReconnect();
    } else {
        offerToConnect();
    }
}

void PacketManager::offerToConnect() {
    const auto connect = whileAlive(*this, [this] { Connect(); });
    // Both answers connect, so closing the box cannot leave the player without a connection
    // attempt.
    hangUpAndTell(tr(STRING_NUMBER::CUT_CONNECTION_WILLL_TRY), connect, connect);
}

void PacketManager::hangUpAndTell(std::string message, PopupCallBack ok, PopupCallBack cancel, BUTTON_TYPE buttons) {
    // Stops the pump before the box opens, so nothing is sent, received or counted while it waits
    // for an answer.
    DisConnect();
    const auto popups = PopupManager::GetInst();
    popups->OnOffWaitCircle(false);
    popups->AddPopupVOID(buttons, std::move(message), std::move(ok), std::move(cancel));
}

void PacketManager::onPause(bool paused) {
    if (paused) {
        // Sent at once, as the next pump may not come until the app resumes.
        sendQueued();
        return;
    }
    // While the pump is stopped, a message box or the way back to the start is already dealing with it.
    if (!loggedIn() || !running_) return;
    // On return a lost connection is reported immediately instead of after the fifteen seconds
    // that watchConnection allows.
    if (!IsConnected()) {
        appSignals().connectionLost.emit();
        return;
    }
    claimReviewBonus();
    resynchroniseTable();
}

}  // namespace zelk
