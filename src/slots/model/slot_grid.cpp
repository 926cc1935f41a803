/*
 * Empties and searches the machine's grid, and turns a symbol number into its letter for the
 * screen data.
 */
#include "slots/model/slot_grid.h"

#include <algorithm>

namespace zelk::slots {

void SlotGrid::clear() {
    for (auto& cell : cells) {
        cell.Clear();
        // Clear() leaves the state at 0, so the filler state has to be set after it.
        cell.byte_state = kCellFiller;
    }
}

bool SlotGrid::reelHas(int reel, int symbol) const {
    for (int row = 0; row < kRows; ++row)
        if (at(reel, row).symbol == symbol) return true;
    return false;
}

int SlotGrid::count(int symbol) const {
    return static_cast<int>(std::ranges::count_if(cells, [symbol](const auto& cell) { return cell.symbol == symbol; }));
}

char symbolLetter(int symbol) {
    if (symbol < 0) return 'x';
    if (symbol > Constants::Symbol_Bonus) return 'z';
    return static_cast<char>('a' + symbol);
}

}  // namespace zelk::slots
