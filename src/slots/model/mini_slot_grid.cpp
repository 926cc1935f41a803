/*
 * Draws random grids and redraws each one whole until the lines under test are free of three of a
 * kind. The two grid builders differ in which lines they test. Lines count from 1, and 0, which
 * lineFor returns for an unknown bet, makes GetNumberArray build a grid without a win.
 */
#include "slots/model/mini_slot_grid.h"

namespace zelk::mini_slot {
namespace {

void drawAll(Grid& grid, Random& random) {
    for (int& symbol : grid) symbol = random.range(1, kSymbols + 1);
}

bool anyLineAlike(const Grid& grid, int except) {
    for (int line = 1; line <= static_cast<int>(kLines.size()); ++line) {
        if (line != except && isThreeOfAKind(grid, line)) return true;
    }
    return false;
}

}  // namespace

// The line must be 1 to 5, since it is not checked before it indexes kLines.
bool isThreeOfAKind(const Grid& grid, int line) {
    const auto& [a, b, c] = kLines[line - 1];
    return grid[a] == grid[b] && grid[b] == grid[c];
}

Grid GetNumberArray(int LineType, int ResultType, Random& random) {
    Grid grid{};
    const bool win = ResultType >= 1 && ResultType != kNoResult && LineType >= 1 && LineType <= 5;
    do {
        drawAll(grid, random);
        // The win goes in after each draw because drawAll overwrites every cell.
        if (win) {
            for (int entry : kLines[LineType - 1]) grid[entry] = ResultType;
        }
    } while (anyLineAlike(grid, win ? LineType : 0));
    return grid;
}

Grid inGameNumberArray(int WinIndex, Random& random) {
    Grid grid{};
    // An index outside 1 to kSymbols is a loss; only the middle row is then tested, so the top or
    // bottom row may still match.
    const bool win = WinIndex >= 1 && WinIndex <= kSymbols;
    constexpr int kMiddle = 1, kTop = 2, kBottom = 3;
    do {
        drawAll(grid, random);
        if (win) {
            for (int entry : kLines[kMiddle - 1]) grid[entry] = WinIndex;
        }
    } while (win ? isThreeOfAKind(grid, kTop) || isThreeOfAKind(grid, kBottom) : isThreeOfAKind(grid, kMiddle));
    return grid;
}

std::array<int, 4> reelSymbols(const Grid& grid, int reel) {
    // Reel 0 wraps round to reel 2 and ends with entry 8; reel 1 ends with entry 2.
    const int left = (reel + 2) % 3;
    return {grid[3 * reel], grid[3 * reel + 1], grid[3 * reel + 2], grid[3 * left + 2]};
}

int lineFor(int Bet, Random& random) {
    switch (Bet) {
        case 3: return random.range(1, 6);
        case 2: return random.range(1, 4);
        case 1: return 1;
        default: return 0;
    }
}

}  // namespace zelk::mini_slot
