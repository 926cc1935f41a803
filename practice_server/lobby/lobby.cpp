#include "practice_server/core/server.h"

namespace zelk::practice {

void installLobby(Server&) {}

}  // namespace zelk::practice
