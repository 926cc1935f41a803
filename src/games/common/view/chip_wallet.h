#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ui/layout.h"

namespace zelk {

class UIChip;

// The row of chips from which the player picks what one tap stakes. Add it to a <wallet>.
class ChipWallet : public Component {
public:
    // From place 0 on. A value of 0 leaves its place empty.
    void setValues(std::span<const int64_t> values);
    // Leaves the chip's face as it is: for the one that stands for the table's maximum.
    void setValue(int place, int64_t value);

    // Lifts that chip and puts the last one back. False when it was the selected one already.
    bool SelectChip(int cindex);
    int64_t valueAt(int place) const;

    // With the chip's place.
    Signal<int> tapped;

private:
    static constexpr int kNone = -1;

    void awake() override;
    void putBack();

    std::vector<Ref<UIChip>> UISprite_Chips_;
    int SelectChip_ = kNone;
    Vec3 OriginalPosition_{0};
    Vec3 lift_{0};
};

}  // namespace zelk
