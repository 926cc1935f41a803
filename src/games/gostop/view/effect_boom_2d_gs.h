#pragma once

#include "engine/core/node.h"

namespace zelk {

namespace engine {
class Animator;
}

// The burst where a card lands on another. It is drawn flat over the table, at the card's place on the screen.
class Effect_Boom_2D_GS : public Component {
public:
    Ref<engine::Animator> Animator_;

    void Init();
    // Over the card, for a tenth of a second.
    void Show(const Node& taget);
    void Hide();

private:
    void awake() override;
};

// A boom from the pool, or empty when it carries no boom.
Ref<Node> Make_Effect_Boom_2D_GS();

// Teaches the effect pool to build one.
void addGoStopBoomRecipe();

}  // namespace zelk
