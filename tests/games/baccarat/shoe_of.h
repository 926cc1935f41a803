#pragma once

#include <string_view>

#include "games/baccarat/protocol/baccarat_types.h"

namespace zelk::test {

// One letter a game: P, B or T. A "p" or "b" gives the game before it that side's pair.
inline SCORE_BOARD_ARRAY shoeOf(std::string_view games) {
    SCORE_BOARD_ARRAY shoe;
    for (const char letter : games) {
        // The letters are in the order of WININFO's flags.
        const auto flag = static_cast<uint8_t>(1 << std::string_view("PBTpb").find(letter));
        if (flag <= toInt(WININFO::TIE)) {
            shoe.Score_Array_.at(shoe.Count_).WinNumber_ = 9 - shoe.Count_ * 3 % 7;
            ++shoe.Count_;
        }
        shoe.Score_Array_.at(shoe.Count_ - 1).WinInfo_ |= flag;
    }
    return shoe;
}

}  // namespace zelk::test
