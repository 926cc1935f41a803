/*
 * Drives a baccarat table through whole rounds on the server's clock, with two people sending
 * client messages and reading the answers. The fixture seats both, fixes the first four cards and
 * stops when betting opens, so each test starts from the same point. The tests then watch how
 * bets, squeezing, leaving and time move the state on, and compare accounts with the coup's known
 * outcome.
 */
#include "practice_server/tables/baccarat/baccarat_table.h"

#include <gtest/gtest.h>

#include "foundation/enums/game_type.h"
#include "games/baccarat/protocol/baccarat_lobby_records.h"
#include "support/table_peer.h"

namespace zelk::practice {
namespace {

using enum TABLE_STATE;
using test::TablePeer;

// Two people and some robots at a table where cards are squeezed, with betting open. Player will win with 9 to 4.
class SharedBaccaratTable : public testing::Test {
protected:
    static constexpr int64_t kPurse = 100'000;

    // The shoe is stacked before the first deal: Player gets 9 and 10 for 9, Banker 1 and 3 for 4.
    // Player's natural means no third cards, so four cards settle the coup.
    SharedBaccaratTable() {
        Entry entry{GAME_TYPE::BACCARAT, listing};
        entry.table.players = 2;
        for (TablePeer* person : {&ann, &bob}) {
            person->account().chips = kPurse;
            person->sit(tables, entry);
            person->send(CS_BC_READY_GAME{});
        }
        table = tables.listed(GAME_TYPE::BACCARAT, listing.index);
        table->shoe().stack(std::vector<PlayingCard>{{0, 9}, {0, 1}, {0, 10}, {0, 3}});
        secondsUntil(TS_BETTING);
    }

    // Runs the clock in steps of 0.1 s until the table reaches the state, and returns the seconds
    // it took, 0 if it is there already. After 100 s it gives up and marks the test as failed, but
    // the test goes on.
    double secondsUntil(TABLE_STATE state) {
        const double start = server.timers().now();
        while (table->state() != state && server.timers().now() < start + 100)
            server.advance(server.timers().now() + 0.1);
        EXPECT_EQ(table->state(), state);
        return server.timers().now() - start;
    }

    static void deal(TablePeer& person, AreaAmounts bets) { person.send(CS_DEAL{{.Betting_ = bets}}); }

    void open(TablePeer& person, CARD_POSITION position, CARD_STATE state, SqueezeVector pose = {}) {
        person.send(CS_CARD_OPEN{.OpenState_ = state, .CardIndex_ = position, .Position_ = pose});
    }

    // Declared first, since members below are initialised from it, in order, and destroyed before
    // it.
    Server server{{.keepRequests = true}};
    Tables<BaccaratTable>& tables = server.domain<Tables<BaccaratTable>>();
    LobbyTable& listing = server.domain<Lobby>().tables(GAME_TYPE::BACCARAT).front();
    TablePeer ann{server, "ann"};
    TablePeer bob{server, "bob"};
    BaccaratTable* table = nullptr;
};

TEST_F(SharedBaccaratTable, WaitsForPeopleButNotForRobots) {
    deal(ann, {1'000});
    server.advance(server.timers().now() + 0.7);
    EXPECT_EQ(table->state(), TS_BETTING);
    deal(bob, {2'000});
    EXPECT_LT(secondsUntil(TS_CARD_DRAW_1), 1);
    EXPECT_EQ(ann.next<SC_RST_GAME>().CurChip_[bob.seat()], kPurse - 2'000);

    secondsUntil(TS_RESULT);
    const CS_BC_FINISH_ANI finished{{.State_ = toInt(TS_RESULT)}};
    ann.send(finished);
    server.advance(server.timers().now() + 10);
    EXPECT_EQ(table->state(), TS_RESULT);
    bob.send(finished);
    EXPECT_LT(secondsUntil(TS_BETTING), 2);
    // The 2,000 staked on Player comes back as 4,000: 100,000 - 2,000 + 4,000 = 102,000.
    EXPECT_EQ(bob.account().chips, kPurse + 2'000);

    // Nobody says a word in the next round, and it ends all the same.
    secondsUntil(TS_RESULT);
    secondsUntil(TS_BETTING);
}

TEST_F(SharedBaccaratTable, OnlyTheHighestBetSqueezesAndTheOthersWatch) {
    deal(ann, {1'000});
    deal(bob, {2'000});
    secondsUntil(TS_SQUEEZE_PLAYER);

    // Bob bet the most, so Ann may not open a card, and a Banker card is not due while Player's
    // are squeezed. Neither is relayed: the first open that Ann hears of is PLAYER_2.
    open(ann, CARD_POSITION::PLAYER_1, CARD_STATE::OPEN);
    open(bob, CARD_POSITION::BANKER_1, CARD_STATE::OPEN);
    open(bob, CARD_POSITION::PLAYER_2, CARD_STATE::UP, {15'000, 10, 9'000});
    const auto seen = ann.next<SC_RST_CARD_OPEN>();
    EXPECT_EQ(seen.CardIndex_, CARD_POSITION::PLAYER_2);
    EXPECT_EQ(seen.Position_, (SqueezeVector{15'000, 10, 9'000}));
}

TEST_F(SharedBaccaratTable, ADriverWhoDropsOutIsPaidAndHoldsNobodyUp) {
    deal(ann, {1'000});
    deal(bob, {2'000});
    secondsUntil(TS_SQUEEZE_PLAYER);
    const int players = listing.players;

    bob.dropOut();
    // The clock is not advanced between the drop and these checks, so the state and the payment
    // must change within dropOut itself.
    EXPECT_EQ(table->state(), TS_OPEN_PLAYER);
    EXPECT_EQ(bob.account().chips, kPurse + 2'000);
    EXPECT_EQ(listing.players, players - 1);

    // With the last person the table comes to rest.
    ann.dropOut();
    EXPECT_EQ(ann.account().chips, kPurse + 1'000);
    server.advance(server.timers().now() + 60);
    EXPECT_EQ(table->state(), TS_WAIT);
}

TEST_F(SharedBaccaratTable, TheLobbyHearsOfAGameOnlyWhenItIsOver) {
    const auto gamesListed = [&] {
        bob.send(CS_REQ_SCOREBOARD{{.TableIndex_ = listing.index}});
        return bob.next<SC_RST_SCOREBOARD>().ScoreBoard_.Count_;
    };
    const int earlier = gamesListed();
    EXPECT_GT(earlier, 0);
    secondsUntil(TS_CARD_DRAW_1);
    // Cards are being drawn, yet the scoreboard must not count a game still in play.
    EXPECT_EQ(gamesListed(), earlier);
    secondsUntil(TS_RESULT);
    EXPECT_EQ(gamesListed(), earlier + 1);
}

TEST_F(SharedBaccaratTable, RefusesWhatTheRulesForbid) {
    // Two stakes of INT64_MAX would overflow when summed, and 5,000 with -4,000 sums to a
    // plausible 1,000, so each area has to be judged by itself and not by the total.
    const std::pair<AreaAmounts, BET_RESULT> cases[] = {
        {{1'000, 1'000}, BET_RESULT::FAILED_BOTH},
        {{kPurse + 100}, BET_RESULT::FAILED_NOT_ENOUGH_CHIP},
        {{INT64_MAX, 0, INT64_MAX}, BET_RESULT::FAILED_MIN_MAX},
        {{5'000, 0, -4'000}, BET_RESULT::FAILED_MIN_MAX},
        {{1'000, 0, 10}, BET_RESULT::FAILED_MIN_MAX},
        {{1'000, 0, 0, 1'000}, BET_RESULT::FAILED_MIN_MAX},
    };
    for (const auto& [bets, result] : cases) {
        deal(ann, bets);
        EXPECT_EQ(ann.next<SC_RST_DEAL>().Result_, result) << testing::PrintToString(bets);
        EXPECT_EQ(ann.account().chips, kPurse);
    }
    deal(ann, {1'000});
    // Ann has dealt, so her betting is closed although Bob has not dealt yet.
    ann.send(CS_BETTING{});
    EXPECT_EQ(ann.next<SC_RST_BETTING>().Result_, BET_RESULT::FAILED_NOT_STATE);
    ann.send(CS_BC_REQ_SHUFFLE{});
    EXPECT_EQ(ann.next<SC_BC_RESULT_SHUFFLE>().Result_, RESULT_SHUFFLE_TYPE::RST_FAILED_AUTH);
}

}  // namespace
}  // namespace zelk::practice
