/*
 * Asks how many decks a Blackjack start should use and passes the number to the callback given to
 * Show. Buttons and texts both come from one table of shoes, and the names of the layout's nodes
 * are built from the deck count. Show stores its arguments before it opens the window, because the
 * texts depend on them.
 */
#include "lobby/tables/panel_black_jack_room_option.h"

#include <fmt/format.h>

#include "foundation/enums/game_type.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "lobby/tables/room_catalog.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

struct Shoe {
    int decks;
    std::string_view caption;
    std::string_view cards;
};

// In the caption, {0} takes the word for deck and {1} the way of playing.
constexpr Shoe kShoes[] = {{kSmallShoe, "3{0} · {1}", "3 × 52 = 156"}, {kLargeShoe, "6{0} · {1}", "6 × 52 = 312"}};

}  // namespace

void Panel_BlackJack_RoomOption::Show(bool alone, std::function<void(int decks)> onStartGame) {
    alone_ = alone;
    onStartGame_ = std::move(onStartGame);
    open();
}

void Panel_BlackJack_RoomOption::bind(const ui::Layout& view) {
    for (const Shoe& shoe : kShoes) {
        // The number is copied into the handler, so each button keeps its own: BTN_3_Deck passes
        // 3.
        view.onClick(fmt::format("BTN_{}_Deck", shoe.decks), this, [this, decks = shoe.decks] {
            if (onStartGame_) onStartGame_(decks);
        });
    }
}

void Panel_BlackJack_RoomOption::refresh() {
    view().setText("Label_Title_", tr(STRING_NUMBER::WORD_BLACKJACK) + " " + tr(STRING_NUMBER::SELECT_GAME));
    view().show("Label_Token_Explain_", explainsTokens(GAME_TYPE::BLACKJACK));
    for (const Ref<Node>& tag : view().findAll("Label_MultiHands_")) tag->setActive(alone_);

    const std::string way = tr(alone_ ? STRING_NUMBER::WORD_PLAY_ALONE : STRING_NUMBER::WORD_PLAY_NOW);
    for (const Shoe& shoe : kShoes) {
        view().setText(fmt::format("Label_{}_Deck_", shoe.decks),
                       ui::format(shoe.caption, tr(STRING_NUMBER::WORD_DECK), way));
        view().setText(fmt::format("Label_{}Deck_Explain_", shoe.decks),
                       tr(STRING_NUMBER::CARD_DECK_EXPLAIN, shoe.cards));
    }
}

}  // namespace zelk
