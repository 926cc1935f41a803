#pragma once

#include "practice_server/core/server.h"

namespace zelk::practice {

// Adds copies of a collection card (0 to 51, the joker 52) and tells the player, as a reward of kind
// CARD_COLLECTION does. A card new to the player, and the one that completes the book, mail their rewards.
void grantCollectionCard(Server& server, Session& session, int card, int count = 1);

}  // namespace zelk::practice
