/*
 * Stores the hand in places that are never erased: a removed card leaves an empty one, and its
 * index goes on a stack, so the other cards keep their order. The header's size() relies on each
 * empty place being in freed_ exactly once.
 */
#include "games/gostop_engine/gostop_hand.h"

#include <algorithm>

namespace zelk {

bool GoStop_Hand::AddCard_Hand(const FLOWER_CARD& card) {
    if (const auto place = placeOf(card.Identifier_)) {
        places_[*place] = card;
        return false;
    }
    if (freed_.empty()) {
        places_.push_back(card);
        return true;
    }
    // With places 0 and then 2 freed, the next card goes to 2 and the one after it to 0.
    places_[freed_.back()] = card;
    freed_.pop_back();
    return true;
}

bool GoStop_Hand::DelCard_Hand(uint8_t identifier) {
    const auto place = placeOf(identifier);
    if (!place) return false;
    places_[*place] = {};
    freed_.push_back(*place);
    return true;
}

std::optional<FLOWER_CARD> GoStop_Hand::FindCard_InHand(uint8_t identifier) const {
    const auto place = placeOf(identifier);
    if (!place) return std::nullopt;
    return places_[*place];
}

std::optional<FLOWER_CARD> GoStop_Hand::GetCard_Any_Hand() const {
    const auto first = std::ranges::find_if_not(places_, &FLOWER_CARD::isEmpty);
    if (first == places_.end()) return std::nullopt;
    return *first;
}

int GoStop_Hand::GetSameNumber_Count_InHand(FLOWER_CARD_NUMBER month) const {
    return static_cast<int>(std::ranges::count(places_, month, &FLOWER_CARD::Number_));
}

std::optional<std::size_t> GoStop_Hand::placeOf(uint8_t identifier) const {
    for (std::size_t place = 0; place < places_.size(); ++place) {
        // Skipping empty places keeps a search from landing on a freed one, which could then be
        // freed twice.
        if (!places_[place].isEmpty() && places_[place].Identifier_ == identifier) return place;
    }
    return std::nullopt;
}

}  // namespace zelk
