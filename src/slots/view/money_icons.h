#pragma once

#include "foundation/enums/reward_type.h"

namespace zelk::slots {

// The icon of a currency that the slots pay or take; none for any other reward.
inline const char* moneyIcon(REWARD_TYPE type) {
    switch (type) {
        case REWARD_TYPE::CHIP: return "kit/icon_chip";
        case REWARD_TYPE::CHIP_2: return "kit/icon_token";
        case REWARD_TYPE::GEM: return "kit/icon_gem";
        case REWARD_TYPE::ZELKPOINT: return "kit/icon_point";
        default: return nullptr;
    }
}

}  // namespace zelk::slots
