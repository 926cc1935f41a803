#pragma once

#include <span>

#include "games/gostop_engine/gostop_board.h"

namespace zelk {

// The seat is not asked to choose between two floor cards that are worth the same.
bool needsChoice(const FlowerCards& floorCards);

// What one turn takes and lays down. It only reads the floor; the table applies it once the turn is judged.
class Capture {
public:
    Capture(const GoStop_Board& floor, int seatIndex) : floor_(floor), seatIndex_(seatIndex) {}

    void take(const FLOWER_CARD& card) { taken.push_back(card); }
    void take(std::span<const FLOWER_CARD> cards);

    // A card meets the floor cards of its month. With none there it is laid down. It takes a single card, the first
    // of two, or a whole pile of three with the bonus cards stuck on it, for which the opponent owes junk.
    // Bonus cards turned with it are taken in any case: ahead of it, or behind its floor cards.
    void meet(const FLOWER_CARD& card, std::span<const FLOWER_CARD> bonusAhead = {},
              std::span<const FLOWER_CARD> bonusBehind = {});

    // The same for all that was turned from the deck, in the order drawn.
    void meetTurned(std::span<const FLOWER_CARD> turned);

    FlowerCards taken;
    FlowerCards laid;
    int junkOwed = 0;

private:
    const GoStop_Board& floor_;
    int seatIndex_;
};

// The bonus cards of a deck turn, which ends with its one month card.
inline std::span<const FLOWER_CARD> turnedBonusCards(std::span<const FLOWER_CARD> turned) {
    return turned.first(turned.size() - 1);
}

}  // namespace zelk
