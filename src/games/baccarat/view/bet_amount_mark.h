#pragma once

#include "games/baccarat/protocol/baccarat_types.h"
#include "ui/touchable.h"

namespace zelk {

// The tag that shows the own bet on an area. A tap takes that bet back.
class BetAmountMark : public Component {
public:
    explicit BetAmountMark(BET_AREA area) : Area_(area) {}

    void OnClickMe();

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void FinishShrink();

    const BET_AREA Area_;
    // Shown while the bet can still be taken back.
    Ref<Node> cross_;
    bool shrinking_ = false;
};

}  // namespace zelk
