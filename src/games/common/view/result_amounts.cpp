/*
 * Writes an amount in the colour of its outcome, and redraws a rising gain each frame until its
 * time is over.
 */
#include "games/common/view/result_amounts.h"

#include "engine/core/clock.h"
#include "foundation/const_functions.h"
#include "ui/layout.h"

namespace zelk {

void showAmount(ui::Label& label, int64_t amount, bool gained) {
    label.setText(ConstFunctions::GetChipsString(amount));
    label.setColor(ui::color(gained ? "result-gain" : "result-loss"));
}

Routine countUpAmount(Ref<ui::Label> label, int64_t amount, float duration) {
    const bool gained = amount > 0;
    for (double elapsed = 0; gained && elapsed < duration; elapsed += engine::gameClock().delta()) {
        showAmount(*label, static_cast<int64_t>(elapsed / duration * static_cast<double>(amount)), gained);
        co_await nextFrame();
    }
    // Past the loop, so the exact amount ends the count, and a zero duration skips the division.
    showAmount(*label, amount, gained);
}

}  // namespace zelk
