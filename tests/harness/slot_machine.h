#pragma once

#include "harness/journey.h"

namespace zelk::test {

// From the lobby's Slots card through the download, if there is one to make, into the reel machine at rest.
void enterSlotMachine(Journey& game);

}  // namespace zelk::test
