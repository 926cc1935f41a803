#pragma once

#include "engine/core/node.h"
#include "foundation/scene_singleton.h"
#include "games/baccarat/protocol/baccarat_types.h"

namespace zelk {

// Takes card objects from the pools, dresses them and puts them below its own node, the card root. A card object has
// a CardAnimation on its root and a BaseCard on its child "Card".
class CardMaker : public SceneSingleton<CardMaker> {
public:
    // Face up until it is moved. Empty when there is no such card.
    Ref<Node> CardMake(int shape, int number, CARD_POSITION card_pos, Vec3 pos, bool bBend, bool bScale);
    Ref<Node> CardMakeRedCard();
    void Push_UsingCard();
    void Push_UsedCard(Node& cardobj);
};

// Teaches the pools to make the flat card, the one that bends and the red one.
void addBaccaratCardRecipes();

}  // namespace zelk
