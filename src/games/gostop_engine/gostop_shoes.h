#pragma once

#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "games/gostop/model/flower_cards.h"

namespace zelk {

// Draws a uniform integer from [low, high).
using RandomRange = std::function<int(int low, int high)>;

// The deck. It hands out copies, so nothing that happens in a game changes its cards.
class GoStop_Shoes {
public:
    // What a seat is recorded to have played in an empty turn.
    static constexpr FLOWER_CARD Card_Bome_{.Number_ = FLOWER_CARD_NUMBER::EMPTY};

    explicit GoStop_Shoes(RandomRange random);

    // Builds the 51 cards in identifier order and reseeds the shuffle.
    void Init();
    void Shuffle();

    // Makes the next shuffle put these cards on top, in this order; 0 leaves a position to chance.
    void stack(std::vector<int> identifiers);

    // The next card, or nothing when the deck is used up. With bRand the rest of the deck may be mixed first.
    std::optional<FLOWER_CARD> DrawCard_P(bool bRand = false);

    int CardsRemaining() const { return GetCardCount() - CurCardPos_; }
    int GetCardCount() const { return static_cast<int>(Cards_.size()); }
    FlowerCards undrawnCards() const;
    bool hasMonthCard() const;

    // Rare turns of one game stir the next shuffle.
    void addShufflePass() { ++SomeValue_; }

private:
    void Shuffle_Index();
    FLOWER_CARD UseOneCard();
    void applyStack();

    RandomRange random_;
    int CurCardPos_ = 0;
    int SomeValue_ = 0;
    FlowerCards Cards_;
    std::vector<int> Cards_Index_;  // the draw order, as positions in Cards_
    std::mt19937 Rnd_;
    std::vector<int> stacked_;
};

}  // namespace zelk
