#pragma once

#include "harness/journey.h"

namespace zelk::test {

// From the lobby's Slots card through the download, if there is one to make, into the reel machine at rest; with
// `balance`, until the machine's service has told the balance.
void enterSlotMachine(Journey& game, bool balance = true);

}  // namespace zelk::test
