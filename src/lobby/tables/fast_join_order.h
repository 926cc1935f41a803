#pragma once

#include <vector>

#include "foundation/enums/declarations.h"

namespace zelk {

// The rank of each room of a poker game in fast join, room 1 first. Rank 1 is tried first, rank 0 never.
using FastJoinRanks = std::vector<int>;

// The stored ranks, if they are sound and are for that many rooms. Else the dearest room comes first.
FastJoinRanks loadFastJoinRanks(GAME_TYPE game, int rooms);
void saveFastJoinRanks(GAME_TYPE game, const FastJoinRanks& ranks);

// The room of rank tOrder + 1, or 0.
int GetFastRunTableType_Order(const FastJoinRanks& pTableTypeOrder, int tOrder);

}  // namespace zelk
