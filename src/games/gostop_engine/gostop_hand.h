#pragma once

#include <optional>
#include <vector>

#include "games/gostop/model/flower_cards.h"

namespace zelk {

// A seat's hand. A new card takes the place freed last; auto-play picks by this order, so it is part of the rules.
class GoStop_Hand {
public:
    // False when the card was already held; it is replaced all the same.
    bool AddCard_Hand(const FLOWER_CARD& card);
    bool DelCard_Hand(uint8_t identifier);

    std::optional<FLOWER_CARD> FindCard_InHand(uint8_t identifier) const;

    // The first card in hand order.
    std::optional<FLOWER_CARD> GetCard_Any_Hand() const;
    int GetSameNumber_Count_InHand(FLOWER_CARD_NUMBER month) const;
    FlowerCards CopyCard_Hand() const { return presentCards(places_); }
    FlowerCards Get_Same_Number_Hand(FLOWER_CARD_NUMBER month) const { return cardsOfMonth(places_, month); }
    int size() const { return static_cast<int>(places_.size() - freed_.size()); }
    bool empty() const { return size() == 0; }

private:
    std::optional<std::size_t> placeOf(uint8_t identifier) const;

    FlowerCards places_;  // a freed place holds an empty card
    std::vector<std::size_t> freed_;
};

}  // namespace zelk
