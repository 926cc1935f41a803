#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/enums/game_type.h"
#include "harness/company.h"

namespace zelk {
enum class STRING_NUMBER : int;
}

namespace zelk::test {

// What the journeys, the stress tests and the benchmarks know of one card game: a new table is described here once,
// in test_tables.cpp, and the client's own list of scenes says whether it can be played yet.
struct TestTable {
    GAME_TYPE game;
    // In the names of tests and benchmarks.
    std::string_view name;
    // The game's card on the lobby's carousel.
    std::string_view card;
    // The company that a player keeps there, the usual first: the outings play each, the stress tests one of them.
    std::vector<Company> companies;
    // Where the player stakes; a round of the outings stakes on the first that is there, a benchmark on each.
    std::vector<std::string_view> stakes;
    // What the player taps to get through a round, each in turn if it is there; the timers play the rest.
    std::vector<std::string_view> moves;
    // The rounds played so far, for a game that the server does not see, as a robot's is; else the account's games.
    int64_t (*roundsPlayed)() = nullptr;
    // For a game whose lobby lists its kinds of room by name instead of its tables: the name of the first kind. A
    // journey taps the kind's name to sit down.
    std::optional<STRING_NUMBER> firstRoomKind;

    // The client's scene of the table.
    std::string_view scene() const;
    // Whether the client has that scene, so that the table can be sat at.
    bool isBuilt() const;
    bool isPlayedAlone() const { return companies.front() == Company::Alone; }
};

// Every card game of the lobby.
const std::vector<TestTable>& testTables();
// Those of them that have their scene.
std::vector<TestTable> builtTables();
const TestTable& testTable(GAME_TYPE game);
// The table whose scene that is, if any.
const TestTable* tableOfScene(std::string_view scene);

}  // namespace zelk::test
