#pragma once

// A game's lists come in a chain: its rooms, then its tables. The end of the chain makes it the current game and opens
// its table list or, after a login, loads the lobby.
#include "foundation/enums/declarations.h"
#include "net/route.h"

namespace zelk {

// A game without rooms of its own asks for Baccarat's.
void requestRooms(GAME_TYPE game);
// Starts the chain as late as it can: with the tables, when the rooms are known. Go-Stop always starts with its rooms.
void requestTables(GAME_TYPE game);

RouteTable tableListRoutes();

namespace SendFunctions {

// The rooms of the current game.
void Send_Init_TableInfo();

}  // namespace SendFunctions
}  // namespace zelk
