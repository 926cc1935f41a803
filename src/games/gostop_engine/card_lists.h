/*
 * Searches, extends and trims card vectors by Identifier_ alone, so copies that differ in Score_
 * or Attribution_ still count as the same card.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <span>

#include "games/gostop/model/flower_cards.h"

// Lists in which a card is known by its identifier.
namespace zelk::card_lists {

inline std::optional<FLOWER_CARD> find(std::span<const FLOWER_CARD> cards, uint8_t identifier) {
    for (const FLOWER_CARD& card : cards) {
        if (card.Identifier_ == identifier) return card;
    }
    return std::nullopt;
}

// On a duplicate the stored copy stays as it was.
inline bool addOnce(FlowerCards& cards, const FLOWER_CARD& card) {
    if (find(cards, card.Identifier_)) return false;
    cards.push_back(card);
    return true;
}

inline bool remove(FlowerCards& cards, uint8_t identifier) {
    return std::erase_if(cards, [identifier](const FLOWER_CARD& card) { return card.Identifier_ == identifier; }) > 0;
}

// Has no duplicate check, and more must not view cards itself, since the insert may reallocate it.
inline void append(FlowerCards& cards, std::span<const FLOWER_CARD> more) {
    cards.insert(cards.end(), more.begin(), more.end());
}

}  // namespace zelk::card_lists
