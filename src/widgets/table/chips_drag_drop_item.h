#pragma once

#include <cstdint>

#include "ui/drag_drop_item.h"

namespace zelk {

// What a chip of the wallet stands for.
class UIChip : public Component {
public:
    // Its place in the wallet.
    int32_t Index_ = 0;
    int64_t Chips_ = 0;
};

// A component that also derives from this takes the chips that are dropped on its node, or on one below it such as
// its stack.
class ChipDropArea {
public:
    virtual void Betting(int64_t BetAmount) = 0;

protected:
    ~ChipDropArea() = default;
};

// Lets the player drag a wallet chip onto a bet area. It gives its node a UIChip if that has none.
class ChipsDragDropItem : public ui::DragDropItem {
protected:
    void awake() override;
    void OnDragDropRelease(Ref<Node> surface) override;

private:
    void betOn(const Node& surface);
};

}  // namespace zelk
