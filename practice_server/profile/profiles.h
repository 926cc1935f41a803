#pragma once

#include <vector>

#include "foundation/enums/login_type.h"
#include "practice_server/core/server.h"

namespace zelk::practice {

struct OwnedCardBack {
    int32_t index = 0;
    int64_t untilUnix = 0;
};
BOOST_DESCRIBE_STRUCT(OwnedCardBack, (), (index, untilUnix))

// What an account shows of itself, besides its name and money.
struct Profile {
    LOGIN_TYPE loginType = LOGIN_TYPE::GUEST;
    int32_t nation = 0;
    int32_t level = 1;
    int32_t exp = 0;
    uint8_t photo = 0;
    int64_t wins = 0;
    int64_t losses = 0;
    // When the player's identity was last verified.
    int64_t verifiedUnix = 0;
    std::vector<OwnedCardBack> cardBacks;
    uint8_t cardBackInUse = 0;
    bool reviewRewarded = false;

    int32_t expForNextLevel() const;
};
BOOST_DESCRIBE_STRUCT(Profile, (),
                      (loginType, nation, level, exp, photo, wins, losses, verifiedUnix, cardBacks, cardBackInUse,
                       reviewRewarded))

Profile& profileOf(Server& server, const Account& account);

// Adds that time to the card back, puts it in use and tells the player.
void grantCardBack(Server& server, Session& session, int32_t index, int64_t seconds);

// `server.domain<FirstBatch>().sending`: a domain adds the records that it sends unasked after a login, ahead of the
// item list.
struct FirstBatch {
    explicit FirstBatch(Server&) {}

    Signal<Session&> sending;
};

}  // namespace zelk::practice
