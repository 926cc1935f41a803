#pragma once

#include "foundation/enums/game_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/user_info_manager.h"

namespace zelk {

// What that game is played for at present: chips or tokens.
inline REWARD_TYPE moneyOf(GAME_TYPE game) {
    const auto& user = UserInfoManager::Instance();
    switch (game) {
        case GAME_TYPE::BACCARAT: return user.isBC_Chip2() ? REWARD_TYPE::CHIP_2 : REWARD_TYPE::CHIP;
        case GAME_TYPE::BLACKJACK:
        case GAME_TYPE::BLACKJACK_SOLO: return user.isBJ_Chip2() ? REWARD_TYPE::CHIP_2 : REWARD_TYPE::CHIP;
        default: return user.REWARD_TYPE_PHBG_;
    }
}

}  // namespace zelk
