#pragma once

#include <cstdint>

#include "ui/label.h"

namespace zelk {

// Counts the first label at or below its node up to an amount, in about 24 frames. A fall is shown at once.
class MoneyAnim_InGame : public Component {
public:
    void SetMoney(bool isAnim, int64_t money);

    int64_t Money = 0;
    int64_t Money_Display = 0;

private:
    void awake() override { LB_Money = node().getInChildren<ui::Label>(); }
    void onDisable() override { display(Money); }
    Routine EM_CountUp();
    void display(int64_t amount);

    Ref<ui::Label> LB_Money;
};

}  // namespace zelk
