#pragma once

#include <array>

#include "engine/core/node.h"

namespace zelk {

namespace ui {
class Label;
}

// Each side's junk value, beside the last card of its junk pile: 0 the other player, 1 the own.
class Panel_PeeCount_GS : public Component {
public:
    std::array<Ref<ui::Label>, 2> Label_PeeCount_;

    // Below 1 the counter is hidden.
    void SetCount(int SeatIndex, int Count);
    // Beside the card, and with it as it settles; without a card the counter is hidden.
    void SetPosition(int SeatIndex, const Ref<Node>& target);
    void Hide();

private:
    void awake() override;
    void lateUpdate() override;
    void place(int SeatIndex);

    std::array<Ref<Node>, 2> targets_;
    std::array<int, 2> counts_{};
};

}  // namespace zelk
