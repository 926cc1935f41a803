#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/random.h"

// The three-reel slots' grids: the lobby's mini slots and the slot beside the tables. Nine symbols stored reel by
// reel, entry 3 × reel + row, rows top to bottom; symbols run from 1 to 10.
namespace zelk::mini_slot {

using engine::Random;

using Grid = std::array<int, 9>;

inline constexpr int kSymbols = 10;
// A win index with nothing to show.
inline constexpr int kNoResult = 100;

// The five lines, numbered from 1: the middle row, the top row, the bottom row and the two diagonals.
inline constexpr std::array<std::array<int, 3>, 5> kLines{{{1, 4, 7}, {0, 3, 6}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}}};
// Where each reel blinks a line, in the reel's own places (1 top, 2 middle, 3 bottom).
inline constexpr std::array<std::array<int, 3>, 5> kBlinkPlaces{
    {{2, 2, 2}, {1, 1, 1}, {3, 3, 3}, {1, 2, 3}, {3, 2, 1}}};

bool isThreeOfAKind(const Grid& grid, int line);

// The lobby's grid: the win index fills the given line and no other line is three of a kind; without a win (below 1
// or 100), or with line 0, no line is.
Grid GetNumberArray(int LineType, int ResultType, Random& random);

// The table slot's grid: the win index fills the middle row and neither other row is three of a kind; without a win
// the middle row is not. Diagonals play no part.
Grid inGameNumberArray(int WinIndex, Random& random);

// A reel's four symbols, top to bottom and then the one that rests below the window: the reel's own column, then the
// bottom symbol of the reel to its left (the last reel's for the first).
std::array<int, 4> reelSymbols(const Grid& grid, int reel);

// The line that shows a win for the line groups played: the middle row for one group, a row for two, a row or a
// diagonal for three.
int lineFor(int Bet, Random& random);

// The stake of one spin: a bet unit for each group played, times the multiplier.
inline int64_t stakeOf(int Bet, int64_t BetValue, int Multiplication) {
    return Bet < 1 ? 0 : Bet * BetValue * Multiplication;
}

// The steps in which a growth rolls in: a fiftieth of it at a time, at least 1.
inline int64_t rollStep(int64_t growth) {
    return growth < 50 ? 1 : growth / 50;
}

// The steps of a win's count: a twentieth at a time, at least 1.
inline int64_t countStep(int64_t reward) {
    return reward < 20 ? 1 : reward / 20;
}

}  // namespace zelk::mini_slot

namespace zelk::mini_slot {

// A win index that names no symbol is taken as one with nothing to show.
inline int knownWinIndex(int WinIndex) {
    return WinIndex >= 0 && WinIndex <= kSymbols ? WinIndex : kNoResult;
}

}  // namespace zelk::mini_slot
