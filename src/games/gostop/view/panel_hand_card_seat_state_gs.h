#pragma once

#include <array>
#include <cmath>
#include <span>

#include "games/gostop/view/hand_card_gs.h"

namespace zelk {

// The hints over the own hand's cards, one per place of the hand.
class Panel_HandCardSeatState_GS : public Component {
public:
    std::array<Ref<HandCardSeatState_GS>, HandCard_GS::kSlots> HandCardSeatState_GS_;

    // Over the cards as the hand lays them out; when no card has a hint the panel hides.
    void Show(std::span<const HANDCARD_SEAT_STATE> pState, const CardObjects& cards);
    // One place's hint: places past the hand's only show the panel.
    void Show(int index, HANDCARD_SEAT_STATE eState);
    void Hide();
    // The height of the world that no hint's top passes: the foot of the table's leather rail.
    void SetCeiling(float worldTop) { ceiling_ = worldTop; }

private:
    void awake() override;

    float ceiling_ = INFINITY;
};

}  // namespace zelk
