#pragma once

#include "games/blackjack/protocol/blackjack_types.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/touchable.h"

namespace zelk {

// The tag that shows one of the player's stakes. A tap takes that stake back.
class BetAmountMark_BJ : public Component {
public:
    BetAmountMark_BJ(int screenPosition, BET_AREA_BJ area) : place_(screenPosition), BetArea_(area) {}

    // An amount of 0 shrinks it away.
    void Show(int64_t Chip);
    void Hide() { node().setActive(false); }
    void Shrink();
    void OnClickMe();

private:
    void awake() override;
    void update() override;
    void FinishShrink() { Hide(); }

    const int place_;
    const BET_AREA_BJ BetArea_;
    Ref<ui::Touchable> touch_;
    Ref<ui::Label> Label_BetAmount_;
    Ref<Node> XMark_;
};

}  // namespace zelk
