#pragma once

#include <cstddef>

#include "engine/core/scenes.h"
#include "games/common/view/card_animator_base_pk.h"
#include "games/common/view/chip_flight.h"
#include "games/common/view/pot_chips.h"

namespace zelk::test {

// The poker family's cards, card pieces, chips and chip flights, in the pools and on the table: a table that gives them
// back after each hand holds as many after two hundred hands as after the first.
inline size_t pokerPiecesAround() {
    const auto count = [](const Node& root) {
        return root.allInChildren<CardAnimatorBase_PK>().size() + root.allInChildren<CardPiece_PK>().size() +
               root.allInChildren<ChipBase_PK>().size() + root.allInChildren<ChipAni2D_HD>().size();
    };
    return count(scenes().persistentRoot()) + count(scenes().root());
}

}  // namespace zelk::test
