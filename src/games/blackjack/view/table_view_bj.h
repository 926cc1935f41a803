#pragma once

#include <array>

#include "engine/anim/animator.h"
#include "engine/gfx/particles.h"
#include "games/blackjack/protocol/blackjack_types.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace zelk {

class Dealer_BJ;
class Number_MinMax;
class Panel_Effect_Shuffle;
class Player_BJ;

// A Blackjack table itself: room, cameras, felt, the places of cards and chips, and the effects over them.
class TableView_BJ : public Component {
public:
    // Every room has the same cloth. On it the boxes that are the player's stand out.
    void _SetTableTexture(int roomType);
    // A negative number shows none.
    void showTableNumber(int number);
    // Where dealt cards come from, in the world.
    Vec3 shoeMouth() const { return view_.node("ShoeMouth").worldPosition(); }

    // By screen position.
    PerBlackjackSeat<Ref<Player_BJ>> Player_BJ_;
    Ref<Dealer_BJ> Dealer_BJ_;
    // Holds the red card, and cards that are in no hand yet.
    Ref<Node> AnimationBase_;
    Ref<ui::Label> Label_CardCount_;
    Ref<Number_MinMax> Min_;
    Ref<Number_MinMax> Max_;
    Ref<Particles> ParticleSystem_PP_;
    Ref<engine::Animator> Animator_BLACKJACK_SHIELD_;
    Ref<Panel_Effect_Shuffle> Panel_Effect_Shuffle_;

private:
    void awake() override;

    ui::Layout view_;
};

}  // namespace zelk
