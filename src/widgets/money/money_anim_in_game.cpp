/*
 * Shows an amount at once or counts up to it; a new amount stops the running count and goes on
 * from the figure in sight.
 */
#include "widgets/money/money_anim_in_game.h"

#include <algorithm>

#include "foundation/const_functions.h"

namespace zelk {
namespace {

constexpr int64_t kSteps = 24;

}  // namespace

void MoneyAnim_InGame::SetMoney(bool isAnim, int64_t money) {
    stopAllRoutines();
    Money = money;
    if (!isAnim || !live() || Money_Display < 0 || Money <= Money_Display) return display(Money);
    startRoutine(EM_CountUp());
}

Routine MoneyAnim_InGame::EM_CountUp() {
    // From 0 to 1000 the step is 41, and a 25th frame adds the last 16; a gain below 48 goes up by
    // ones.
    const int64_t step = std::max<int64_t>((Money - Money_Display) / kSteps, 1);
    while (Money_Display < Money) {
        display(Money_Display + std::min(step, Money - Money_Display));
        co_await nextFrame();
    }
}

void MoneyAnim_InGame::display(int64_t amount) {
    Money_Display = amount;
    if (LB_Money) LB_Money->setText(ConstFunctions::GetStringWith3Dot(amount));
}

}  // namespace zelk
