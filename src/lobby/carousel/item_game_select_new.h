#pragma once

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"

namespace zelk {

// One card of the game carousel. Its node is the card's slot in the strip.
class Item_GameSelect_New : public Component {
public:
    // The centred look or the side look; `tTrCentItem` is the centred card's slot.
    void Set(bool isCenter, const Node& tTrCentItem);
    // Cards nearer the centred one are drawn above the others.
    void stackAround(const Node& centre);
    // Recedes with the distance from the middle of the strip, and fades out before it reaches an end.
    void standAt(float cellsFromMiddle, float cellsFromEnd);
    void wear(Node& selectionFrame);

private:
    void awake() override;

    Ref<engine::Animator> stand_;
    Ref<Node> card_;
    Ref<Node> framePlace_;
    Ref<engine::TweenScale> TwS;
    Ref<engine::TweenRotation> TwR;
    Ref<Node> Obj_Parent_SLOT_ANIM_;
};

}  // namespace zelk
