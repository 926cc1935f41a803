#pragma once

#include <set>

#include "foundation/enums/login_type.h"
#include "practice_server/core/server.h"

namespace zelk::practice {

// What an operator would switch: `server.domain<AccountPolicy>()`.
struct AccountPolicy {
    explicit AccountPolicy(Server&) {}

    // The routes on which a new player has to prove who they are.
    std::set<LOGIN_TYPE> verifiedRoutes{LOGIN_TYPE::EMAIL};
    bool offersMove = false;
    // Whether a new e-mail account has to be confirmed by a mailed link before it may log in.
    bool confirmsAddresses = true;
};

}  // namespace zelk::practice
