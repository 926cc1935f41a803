#pragma once

#include <span>
#include <vector>

#include "engine/core/signal.h"
#include "games/common/protocol/playing_card.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {

namespace ui {
class Sprite;
}

// The cards of one place at a poker-family table, as the felt shows them: up to seven in a row, each face up or down,
// some set apart (raised), some dimmed. The seven-card, Badugi and Hold'em tables share it. The row is the layout's
// "hand-row", whose children Card_0... are the cards; its data-step is the distance between two of them.
class CardRow : public Component {
public:
    struct Shown {
        PlayingCard card;
        bool faceUp = false;
        bool raised = false;
        bool dimmed = false;
    };

    void bind(const ui::Layout& row, float step);
    // Lays the cards out from the first place; the rest of the row empties.
    void show(std::span<const Shown> cards);
    void clear() { show({}); }
    int count() const { return count_; }

    // A card of the row was tapped: its index.
    Signal<int> tapped;

    // The sprite of a face, "cards/Poker_Spade_01"; empty for a card that is not known.
    static std::string faceOf(const PlayingCard& card);

private:
    std::vector<Ref<ui::Sprite>> cards_;
    float step_ = 0;
    int count_ = 0;
};

}  // namespace zelk
