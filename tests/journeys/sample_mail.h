#pragma once

#include "foundation/enums/reward_type.h"
#include "practice_server/social/social.h"

namespace zelk::test {

// Another player's present of 50 gems, as the mailbox's look shows one.
inline practice::StoredMail gemsFromAPlayer() {
    return {.type = MAIL_TYPE::PRESENT_FROM_USER,
            .rewardType = REWARD_TYPE::GEM,
            .value = 50,
            .title = "AceHunter",
            .message = "AceHunter"};
}

}  // namespace zelk::test
