#pragma once

#include "harness/journey.h"

namespace zelk::test {

// The lobby's Slots card, once more if the first tap only closed what covered it, to the selection window.
void openSlotSelection(Journey& game);

// From the lobby's Slots card through the download, if there is one to make, into the reel machine at rest; with
// `balance`, until the machine's service has told the balance.
void enterSlotMachine(Journey& game, bool balance = true);

}  // namespace zelk::test
