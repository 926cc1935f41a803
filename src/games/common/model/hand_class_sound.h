#pragma once

#include <array>
#include <optional>

#include "foundation/sounds/sound_number.h"
#include "games/common/model/poker_hand_rank.h"

namespace zelk {

// The spoken name of a poker hand's class; none for a number that is no class.
inline std::optional<SOUND_NUMBER> handClassSound(int rank) {
    using enum SOUND_NUMBER;
    static constexpr std::array kNames{
        PK_HAND_HIGHCARD, PK_HAND_ONE_PAIR,   PK_HAND_TWO_PAIR,  PK_HAND_TRIPLE,         PK_HAND_STRAIGHT,
        PK_HAND_FLUSH,    PK_HAND_FULL_HOUSE, PK_HAND_FOURCARDS, PK_HAND_STRAIGHT_FLUSH, PK_HAND_R_STRAIGHT_FLUSH};
    static_assert(kNames.size() == static_cast<size_t>(HandClass::COUNT));
    if (rank < 0 || rank >= std::ssize(kNames)) return std::nullopt;
    return kNames.at(rank);
}

}  // namespace zelk
