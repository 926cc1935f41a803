#pragma once

// The stakes of every game's rooms, and the tables that are open in them.

#include <vector>

#include "foundation/enums/card_open_type.h"
#include "foundation/enums/reward_type.h"
#include "games/common/protocol/banked_room_records.h"
#include "games/gostop/protocol/room_records.h"
#include "games/holdem/protocol/holdem_lobby_records.h"

namespace zelk::practice {

// Every game has rooms 1 to this, with rising stakes. A new player can afford them all.
inline constexpr uint8_t kRoomCount = 6;

// For Baccarat and both forms of Blackjack.
banked::Room bankedRoom(GAME_TYPE game, uint8_t type);
// For seven-card poker and Badugi.
AnteRoom anteRoom(uint8_t type);
HD_TABLE_INFO holdemRoom(uint8_t type);
GOSTOP_TABLE_INFO goStopRoom(uint8_t type);

// What a player needs in order to sit down.
int64_t leastMoney(GAME_TYPE game, uint8_t type);

// A table of the lobby's lists.
struct LobbyTable {
    uint16_t index = 0;  // from 1, within its game
    uint8_t roomType = 0;
    uint8_t seats = 0;
    // At first, the number of robots that its service is expected to seat.
    uint8_t players = 0;
    REWARD_TYPE money = REWARD_TYPE::CHIP;

    CARD_OPEN_TYPE openType = CARD_OPEN_TYPE::NONE;  // Baccarat
    bool super6 = false;                             // Baccarat
    uint8_t decks = 0;                               // Blackjack
    int64_t betLimit = 0;                            // the poker family; 0 for none
};

// A table of each kind in each room. Solo Blackjack and Go-Stop list none.
std::vector<LobbyTable> openingTables(GAME_TYPE game);

}  // namespace zelk::practice
