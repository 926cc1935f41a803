/*
 * Releases queued login requests one by one, either when a frame of a suitable domain arrives or
 * when nothing has been released for a while.
 */
#include "net/login_request_list.h"

#include "engine/core/clock.h"
#include "engine/core/guard.h"

namespace zelk {
namespace {

constexpr double kSilenceSeconds = 2;

}  // namespace

void LoginRequestList::sendNext() {
    if (empty()) return;
    const auto request = std::move(Send_List_.front());
    // Removed before it runs, so a request that fails is not repeated.
    Send_List_.pop_front();
    lastSendAt_ = gameClock().realNow();
    engine::guarded("login request", request);
}

void LoginRequestList::onDataFrame(Domain domain) {
    switch (domain) {
        case Domain::Lobby:
        case Domain::Etc:
        case Domain::Family:
        case Domain::Shop:
        case Domain::GameCenter: sendNext(); break;
        default: break;
    }
}

void LoginRequestList::sendAfterSilence() {
    // After a release at 10.0, this lets the next go at 12.0.
    if (gameClock().realNow() - lastSendAt_ >= kSilenceSeconds) sendNext();
}

void SendFunctions::SendList() {
    LoginRequestList::Instance().sendNext();
}

}  // namespace zelk
