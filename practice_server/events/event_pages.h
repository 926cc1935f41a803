#pragma once

// The event pages of the lobby, the operator's event page after login, the reward-point button and the campaign: on
// where the server announces. A test switches them with `server.domain<EventPages>()` before the login.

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
    // The campaign that players enter from its lobby icon, once each.
    bool runsCampaign;
    std::map<std::string, bool> campaignEntries;

    // How often each account has asked for the operator's page.
    std::map<std::string, int> logins;
};

}  // namespace zelk::practice
