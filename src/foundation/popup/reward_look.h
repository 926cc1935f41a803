#pragma once

#include <cstdint>
#include <string>

#include "foundation/enums/declarations.h"

namespace zelk {

// The large picture of a reward, as a sprite name. `index` chooses a card back.
std::string rewardPicture(REWARD_TYPE type, int index = -1);

// "+ 1,000", "+ $ 1,000" for chips outside Korea, days for a card back, "- 1,000" for a loss (kind NONE).
std::string rewardAmountText(REWARD_TYPE type, int64_t value);

}  // namespace zelk
