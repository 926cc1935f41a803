#pragma once

#include <optional>

#include "games/baccarat/view/base_card.h"

namespace zelk {

// The flat card: every card that lies on the table, and the cover that is slid off a raised one.
class NormalCard : public BaseCard {
public:
    void Init() override;
    void SetCurRotPos() override { Position_ = toHundredths(node().position()); }
    void CardSqueeze(const SqueezeVector& Pos, const SqueezeVector& Rot) override;

private:
    void awake() override;
    void On_DragStart(const Gesture& gesture) override;
    void ControlCard() override;
    void replay() override;

    // Returns how far the card has come since it was first moved.
    float slideTo(Vec3 position);

    std::optional<Vec3> OriginalPos_;
};

}  // namespace zelk
