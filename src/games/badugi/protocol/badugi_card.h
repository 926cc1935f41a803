#pragma once

#include <cstdint>

#include "games/common/protocol/playing_card.h"

namespace zelk {

inline constexpr size_t kBadugiHandSize = 4;

// A playing card that also carries the evaluator's verdict on it.
struct BD_GAMECARD : PlayingCard {
    uint8_t UsedData_{};  // 0 while the card belongs to the made hand, and in every card the client sends

    bool isLeftOut() const { return UsedData_ != 0; }
    bool isSameCard(const PlayingCard& other) const { return Shape_ == other.Shape_ && Number_ == other.Number_; }

    bool operator==(const BD_GAMECARD&) const = default;
};
ZELK_RECORD(BD_GAMECARD, 3, Shape_, Number_, UsedData_);

}  // namespace zelk
