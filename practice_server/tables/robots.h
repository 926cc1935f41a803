#pragma once

#include <optional>
#include <string_view>

#include "engine/core/random.h"
#include "practice_server/core/accounts.h"
#include "practice_server/profile/profiles.h"

namespace zelk::practice {

// A player that the server makes up. It is in no list of accounts, and is forgotten when it leaves its table.
struct Robot {
    Account account;
    Profile profile;
};

// It has about that much of each money. Robots whose `number`s are close together have different names.
Robot makeRobot(engine::Random& random, int number, int64_t money);

// The robot that goes by that name, as it would sit down with about that much money.
std::optional<Robot> robotNamed(engine::Random& random, std::string_view nickname, int64_t money);

}  // namespace zelk::practice
