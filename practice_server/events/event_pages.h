#pragma once

// The event pages of the lobby, the operator's event page after login and the reward-point button: on where the server
// announces. A test switches them with `server.domain<EventPages>()` before the login.

#include <map>
#include <string>

#include "practice_server/core/server.h"

namespace zelk::practice {

class EventPages {
public:
    explicit EventPages(Server& server);

    // The three pages and their banners.
    bool showsPages;
    // The operator's page from this login of an account on: the second, so that a first visit meets the tour first.
    int webViewFromLogin;
    bool offersRewardPoint;

    // How often each account has asked for the operator's page.
    std::map<std::string, int> logins;
};

}  // namespace zelk::practice
