#pragma once

namespace zelk {

// Adds the filling of the shared pools to the boot. The others are filled when their table starts.
void fillPoolsAtBoot();

// Puts that back on the pooled cards of every game.
void changeAllCardBacks(int backindex);

}  // namespace zelk
