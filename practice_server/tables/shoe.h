#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/core/random.h"
#include "games/common/protocol/playing_card.h"

namespace zelk::practice {

// Some decks, shuffled by the server's seeded chance, with a cut card near the end.
class Shoe {
public:
    static constexpr int kDeckSize = 52;

    Shoe(engine::Random& random, int decks, int cardsBehindCut = 0);

    void shuffle();
    void shuffleRemaining();

    // A stacked card, if there is one, in place of the next. An empty shoe is shuffled.
    PlayingCard draw();
    // Never takes a stacked card.
    PlayingCard burn();
    // For tests: these are drawn next, in this order, whatever is shuffled in between.
    void stack(std::span<const PlayingCard> cards) { stacked_.insert(stacked_.end(), cards.begin(), cards.end()); }

    int size() const { return static_cast<int>(cards_.size()); }
    // How many cards have been used.
    int position() const { return position_; }
    // The cut card comes out before the next card.
    bool isAtCut() const { return position_ == cut_; }
    bool isPastCut() const { return position_ > cut_; }

private:
    engine::Random& random_;
    std::vector<PlayingCard> cards_;
    std::deque<PlayingCard> stacked_;
    int cut_ = 0;
    int position_ = 0;
};

}  // namespace zelk::practice
