/*
 * Keeps all its cards in one vector and deals by moving a position through it, so used cards stay
 * in place until a full shuffle starts over.
 */
#include "practice_server/tables/shoe.h"

#include <algorithm>

namespace zelk::practice {

Shoe::Shoe(engine::Random& random, int decks, int cardsBehindCut) : random_(random) {
    for (int card = 0; card < decks * kDeckSize; ++card) {
        // Shapes take turns while the number rises after each full set of them; every further deck
        // starts again at number 1.
        cards_.push_back({.Shape_ = static_cast<uint8_t>(card % PlayingCard::kShapeCount),
                          .Number_ = static_cast<uint8_t>(card % kDeckSize / PlayingCard::kShapeCount + 1)});
    }
    // With no cards behind the cut, it is reached only when the shoe is used up.
    cut_ = size() - cardsBehindCut;
    shuffle();
}

void Shoe::shuffle() {
    position_ = 0;
    shuffleRemaining();
}

void Shoe::shuffleRemaining() {
    std::shuffle(cards_.begin() + position_, cards_.end(), random_);
}

PlayingCard Shoe::draw() {
    // The shoe's own card is used up even when a stacked one replaces it, so the position moves on
    // as in any draw.
    PlayingCard card = burn();
    if (!stacked_.empty()) {
        card = stacked_.front();
        stacked_.pop_front();
    }
    return card;
}

PlayingCard Shoe::burn() {
    if (position_ == size()) shuffle();
    return cards_[position_++];
}

}  // namespace zelk::practice
