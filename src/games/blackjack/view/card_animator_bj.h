#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/node.h"

namespace zelk {

// On the root of a Blackjack card, which it builds. The root says where the card belongs, clips move the carrier below
// it, and the face below that is turned by hand.
class CardAnimator_BJ : public Component {
public:
    void Init();

    // These three take the card away from its clip.
    void MoveRootPos(Vec3 pos);
    void MoveCardTo(Vec3 pos);
    void RotCardAnimator(engine::Quat q);
    void RotCardTo(engine::Quat q) { CardFront_->setRotation(q); }

    void PlayAnimation(std::string_view Aniname);
    // Deals the card from the shoe. Both hands of a seat use the same clips.
    void PlayAni(Vec3 RootPos, int ScreenSeatIndex, int HandIndex, int CardIndex);
    // Raises it clear of the earlier cards of its hand, however those are tilted.
    void layOver(int cardsBelow);
    bool landed() const { return Animator_->finished(); }
    // Until every one of the cards lies still, or that many seconds at most. A card that has gone counts as still.
    static engine::Wait landing(std::vector<Ref<CardAnimator_BJ>> cards, double atMost);

    float fAniSpeed_ = 1;

private:
    void awake() override;
    void flyFromShoe();

    // Carries the clip from the shoe to the root, a way that differs for every hand.
    Ref<Node> flight_;
    Ref<engine::Animator> Animator_;
    Ref<Node> CardFront_;
    Vec3 lift_{0};
};

// Tells the pools how a Blackjack card is made.
void addBlackjackCardRecipe();

}  // namespace zelk
