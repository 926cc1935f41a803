#pragma once

#include <array>
#include <cstdint>

#include "foundation/enums/card_open_type.h"

namespace zelk {

// Which table the player is at, as the enter reply told it.
struct EnteredTable {
    uint8_t MinMaxType_ = 0;  // the room type
    int32_t TableIndex_ = 0;
    uint8_t IsMultiPlay_ = 0;
};

// What the lobby keeps of the last enter reply, for the table whose scene it then loads. The table's controller copies
// it into its play model as the scene starts (CardTable::enter), so no model needs to outlive its table.
struct TableEntry : EnteredTable {
    // Baccarat's alone: the Super 6 switch, and how the cards are opened. An entry that names no known open type
    // keeps the last one.
    uint8_t Super6_ = 0;
    CARD_OPEN_TYPE CARD_OPEN_TYPE_ = CARD_OPEN_TYPE::SLIDE;
};

// What a table leaves for the next visit to a table of its game, because the player would expect to find it again:
// the stakes behind the repeat buttons, a box each, and the seats whose chat the player turned off. The lobby keeps one
// a game; the controller takes it as the scene starts (CardTable::enter) and gives it back as the player leaves
// (CardTable::keep).
struct TableKeepsake {
    static constexpr int kBoxes = 3;
    static constexpr int kSeats = 9;

    std::array<std::array<int64_t, 6>, kBoxes> previousStakes{};
    std::array<bool, kSeats> chatOn = [] {
        std::array<bool, kSeats> all{};
        all.fill(true);
        return all;
    }();
};

}  // namespace zelk
