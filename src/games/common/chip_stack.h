#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/node.h"
#include "foundation/enums.h"

namespace zelk {

// Width, height and depth of one chip of full size.
inline constexpr Vec3 ChipSize_{0.8f, 0.09f, 0.8f};

// The largest chip that is worth no more than that; 0 when there is none.
int64_t GetChipV(int64_t chip);

// Piles that amount up below `parent`, largest chips first and a little untidily, and returns them from the bottom up.
// `scale` shrinks the chips and their gaps alike.
std::vector<Ref<Node>> stackChips(Node& parent, GAME_TYPE game, int64_t amount, float scale);

}  // namespace zelk
