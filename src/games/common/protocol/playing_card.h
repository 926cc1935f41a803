#pragma once

#include <cstdint>
#include <string_view>

#include "net/wire/packet.h"

namespace zelk {

// A card as seven-card poker and Hold'em send it. What is neither known nor hidden is an empty slot.
struct PlayingCard {
    static constexpr uint8_t kShapeCount = 4;
    static constexpr uint8_t kAce = 1;
    static constexpr uint8_t kKing = 13;
    static constexpr uint8_t kHighAce = 14;  // in hand ranks only, never on the wire
    static constexpr uint8_t kHidden = 100;

    uint8_t Shape_{};   // spade, diamond, heart, clover
    uint8_t Number_{};  // ace to king

    // Only a known card may index anything.
    constexpr bool isKnown() const { return Number_ >= kAce && Number_ <= kKing && Shape_ < kShapeCount; }
    // Dealt, but face down to this client.
    constexpr bool isHidden() const { return Number_ == kHidden && Shape_ == kHidden; }
    // The check for a card that a table takes as it comes, where other records leave the sifting to it.
    constexpr bool valid() const { return isKnown() || isHidden() || Number_ == 0; }

    bool operator==(const PlayingCard&) const = default;
};
ZELK_RECORD_FIELDS(PlayingCard, Shape_, Number_);

// "A", "2" to "10", "J", "Q", "K"; the ace may be 1 or 14. Empty for any other number.
constexpr std::string_view cardNumberText(int number) {
    constexpr std::string_view texts[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    return number >= PlayingCard::kAce && number <= PlayingCard::kHighAce ? texts[number - 1] : "";
}

}  // namespace zelk
