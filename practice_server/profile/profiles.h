#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/enums/game_type.h"
#include "foundation/enums/login_type.h"
#include "practice_server/core/server.h"

namespace zelk::practice {

// A player's games of one kind.
struct GameResults {
    int32_t wins = 0;
    int32_t losses = 0;
};
BOOST_DESCRIBE_STRUCT(GameResults, (), (wins, losses))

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
    // By GAME_TYPE.
    std::array<GameResults, 7> byGame{};
    // When the player's identity was last verified.
    int64_t verifiedUnix = 0;
    std::vector<OwnedCardBack> cardBacks;
    uint8_t cardBackInUse = 0;
    bool reviewRewarded = false;
    // The free spins of the lobby's free-spin slot.
    int32_t slotFreeSpins = 3;

    int32_t expForNextLevel() const;
};
BOOST_DESCRIBE_STRUCT(Profile, (),
                      (loginType, nation, level, exp, photo, wins, losses, byGame, verifiedUnix, cardBacks,
                       cardBackInUse, reviewRewarded, slotFreeSpins))

Profile& profileOf(Server& server, const Account& account);

// Counts a game won or lost, in all and for its kind.
void recordResult(Profile& profile, GAME_TYPE game, bool won);

// Adds that time to the card back, puts it in use and tells the player.
void grantCardBack(Server& server, Session& session, int32_t index, int64_t seconds);

// The players that the server made up, as they were when they last sat down, so that their profiles can be looked up.
struct Strangers {
    explicit Strangers(Server&) {}

    void met(const Account& account, const Profile& profile) {
        byId.insert_or_assign(account.id, std::pair{account, profile});
    }

    std::map<std::string, std::pair<Account, Profile>> byId;
};

// A robot of the rankings, by its id, as a record search sees it.
std::optional<std::pair<Account, Profile>> rankedRobot(const std::string& id);
// The same, by the name that the rankings show.
std::optional<std::pair<Account, Profile>> rankedRobotNamed(std::string_view nickname);

// `server.domain<FirstBatch>().sending`: a domain adds the records that it sends unasked after a login, ahead of the
// item list.
struct FirstBatch {
    explicit FirstBatch(Server&) {}

    Signal<Session&> sending;
};

}  // namespace zelk::practice
