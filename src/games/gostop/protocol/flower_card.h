#pragma once

#include <array>
#include <cstdint>

#include "games/gostop/protocol/enums.h"
#include "net/wire/packet.h"

namespace zelk {

// One flower card, on the wire and in every holder.
struct FLOWER_CARD {
    uint8_t Identifier_{};
    FLOWER_CARD_NUMBER Number_{};
    uint8_t InSide_Number_{};
    uint8_t Score_{};   // how many junk cards it counts for
    uint8_t Belong_{};  // for a bonus card stuck on the floor, the month it lies on
    int32_t Attribution_{};

    // Card lists are padded with empty elements, which every reader skips.
    constexpr bool isEmpty() const { return Number_ == FLOWER_CARD_NUMBER::NONE; }
    constexpr bool has(FLOWER_CARD_ATTRI bit) const { return (Attribution_ & static_cast<int32_t>(bit)) != 0; }

    // Whether the numbers that index faces and per-month counters are in range.
    bool valid() const;

    bool operator==(const FLOWER_CARD&) const = default;
};
ZELK_RECORD(FLOWER_CARD, 9, Identifier_, Number_, InSide_Number_, Score_, Belong_, Attribution_);

template <std::size_t Count>
using FlowerCardArray = std::array<FLOWER_CARD, Count>;

}  // namespace zelk
