#pragma once

#include <span>
#include <string>

#include "games/gostop/protocol/flower_card.h"

namespace zelk::ConstFunctions_GS {

// The screen side of a seat: 1 (bottom) for the own seat, 0 (top) for the other.
int GetScreenPos_GS(int ab_pos, int myseat);

std::string Debug_Card_Msg(const FLOWER_CARD& card);
std::string Debug_Card_Msg(std::span<const FLOWER_CARD> cards);

}  // namespace zelk::ConstFunctions_GS
