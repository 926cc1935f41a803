#pragma once

#include <cstdint>

namespace zelk::practice {

class Server;
class Session;

// A game at a card table has ended for the player: a chance item used in it brings its reward.
void endChanceItemGame(Server& server, Session& session);
// Bought chance items, told to the client with the new count.
void addChanceItems(Server& server, Session& session, int64_t count);

}  // namespace zelk::practice
