#pragma once

// The amounts on the result panels of Baccarat and Blackjack: gold for a gain, red for anything else.

#include <cstdint>

#include "engine/core/routine.h"
#include "ui/label.h"

namespace zelk {

void showAmount(ui::Label& label, int64_t amount, bool gained);
// A gain counts up from 0 for that long; anything else shows at once.
Routine countUpAmount(Ref<ui::Label> label, int64_t amount, float duration);

}  // namespace zelk
