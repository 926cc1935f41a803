#pragma once

#include <deque>
#include <functional>

#include "foundation/base_singleton.h"
#include "net/wire/message_id.h"

namespace zelk {

// The information requests that follow a login. They go out one at a time, so as not to flood the server: each is
// released by the next frame of the lobby, miscellaneous, family, shop or game-centre domain, or by a short silence.
// The second miscellaneous domain releases none: the server follows each of its replies with a lobby frame.
class LoginRequestList : public BaseSingleton<LoginRequestList> {
public:
    // Popups wait until this holds.
    bool empty() const { return Send_List_.empty(); }

    void add(std::function<void()> request) { Send_List_.push_back(std::move(request)); }
    void clear() { Send_List_.clear(); }
    void sendNext();

    void onDataFrame(Domain domain);
    void sendAfterSilence();

private:
    std::deque<std::function<void()>> Send_List_;
    double lastSendAt_ = 0;
};

namespace SendFunctions {

// Fills the list anew and sends nothing. Defined in app/login_requests.cpp, where features enter their requests.
void Init_SendList();
void SendList();

}  // namespace SendFunctions
}  // namespace zelk
