#pragma once

// What the betting controls of Baccarat and Blackjack have in common. Their layouts are in styles/betting.xml.

#include <cstdint>

#include "ui/layout.h"

namespace zelk {

class Timer_Button_Shuffle;

// While a stake stands, one wide button that clears it takes the place of the two that repeat and double the last bet.
// Those two are greyed out while there is no last bet to repeat.
void showRepeatFaces(const ui::Layout& controls, bool isSameBet, bool hasLastBet);

// What the player has won or lost at this table, on a <revenue>.
void showRevenue(const ui::Layout& view, int64_t value);

// The floating notice for a bet that is too small.
void showMinimumBetNotice(int64_t minimum);

void playChipSound();

// Makes the offer's buttons work. `send` is the game's request; true asks for a new shoe.
void answerShuffleOffer(Timer_Button_Shuffle& offer, void (*send)(bool isShuffleAll));

// The slot machine beside the table.
void toggleInGameSlot();

// The buttons that every banked table has above and beside its betting: the way out, the shop, the free chips, the
// slot machine, the chat and the emoticons. They work for the table of the scene, for as long as `owner` lives. A table
// whose way out does more than open the menu binds it itself.
void bindTableShortcuts(const ui::Layout& view, Component& owner, bool bindsExit = true);

}  // namespace zelk
