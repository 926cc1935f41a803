#pragma once

// The lobby's rooms and tables in one shape for all games. For the poker games it follows the money being played for.

#include <string>
#include <vector>

#include "foundation/enums/declarations.h"
#include "lobby/tables/table_chooser.h"

namespace zelk {

inline constexpr int kHoldemShortTable = 6;
inline constexpr int kHoldemFullTable = 9;
inline constexpr int kSmallShoe = 3;
inline constexpr int kLargeShoe = 6;

struct RoomSummary {
    int64_t stake = 0;    // the least bet, the ante, the small blind or the value of a point
    int64_t minimum = 0;  // the money needed to enter
    int64_t maxBet = 0;   // Baccarat and Blackjack
    bool doubleExp = false;
};

// Seven-card poker, Badugi and Hold'em.
bool isPokerGame(GAME_TYPE game);
// Baccarat and Blackjack.
bool isBankedGame(GAME_TYPE game);
bool hasRooms(GAME_TYPE game);

// Rooms are numbered from 1 to this.
int roomCount(GAME_TYPE game);
std::optional<RoomSummary> findRoom(GAME_TYPE game, int roomType);

// By ascending index.
std::vector<TableSummary> tablesOf(GAME_TYPE game);
std::optional<TableSummary> findTable(GAME_TYPE game, int tableIndex);

bool playsWithTokens(GAME_TYPE game);
int64_t balanceFor(GAME_TYPE game);
std::string moneyWord(GAME_TYPE game);
// The Korean editions say so before the start of a game that is played for tokens.
bool explainsTokens(GAME_TYPE game);
// The Korean editions offer no chip table without a bet limit.
LimitKind permittedLimits(GAME_TYPE game);

// "5K", with a dollar sign outside the Korean editions.
std::string stakeText(int64_t amount);

}  // namespace zelk
