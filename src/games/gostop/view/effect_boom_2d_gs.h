#pragma once

#include "engine/core/node.h"

namespace zelk {

// The burst where a card lands on another. It is drawn flat over the table, at the card's place on the screen.
class Effect_Boom_2D_GS : public Component {
public:
    void Init();
    void Show(const Node& over);
};

// A boom from the pool, or empty when it carries no boom.
Ref<Node> Make_Effect_Boom_2D_GS();

// Teaches the effect pool to build one.
void addGoStopBoomRecipe();

}  // namespace zelk
