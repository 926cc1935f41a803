#pragma once

#include <string>

#include "games/holdem/model/card_set.h"

namespace zelk::odds {

constexpr int kStartingHandCount = 169;

// The class of two hole cards: "QQ", "AKs" (suited) or "T9o" (offsuit). Throws std::invalid_argument unless two.
std::string startingHandName(CardSet hand);

// The place of that class by its equity against one random hand; 0 is the strongest.
int startingHandIndex(CardSet hand);

}  // namespace zelk::odds
