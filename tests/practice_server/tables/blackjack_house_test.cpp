/*
 * Checks a blackjack house shared by two people: which stakes it takes, whose turn it is, what is
 * shown of the dealer's hand and what happens when someone leaves. The fixture seats both, stacks
 * one round and waits for betting; dealBoth then carries that round to the first question.
 */
#include "practice_server/tables/blackjack/blackjack_house.h"

#include <gtest/gtest.h>

#include "foundation/enums/game_type.h"
#include "games/blackjack/protocol/blackjack_records.h"
#include "support/playing_cards.h"
#include "support/table_peer.h"

namespace zelk::practice {
namespace {

using enum TABLE_STATE_BJ;
using test::TablePeer;

// Two people and no robot, with betting open. Both will hold 19 against the dealer's 18.
class SharedBlackjackHouse : public testing::Test {
protected:
    static constexpr int64_t kPurse = 100'000;

    SharedBlackjackHouse() {
        const Entry entry{GAME_TYPE::BLACKJACK, {.index = 1, .roomType = 1, .seats = 2, .decks = 6}};
        for (TablePeer* person : {&ann, &bob}) {
            person->account().chips = kPurse;
            person->sit(server.domain<Lobby>().serviceOf(GAME_TYPE::BLACKJACK), entry);
            person->send(CS_BJ_READY_GAME{});
        }
        house = Tables<BlackjackHouse>::of(server.session());
        // One card to each seat and the dealer, then again: 10 and 9 for both people, 10 and 8 for
        // the dealer, whose first card is the hole card.
        house->shoe().stack(test::cardsOf("Ts Td Th 9s 9d 8h"));
        advanceTo(BETTING);
    }

    void advanceTo(TABLE_STATE_BJ state) {
        const double deadline = server.timers().now() + 100;
        while (house->state() != state && server.timers().now() < deadline) server.advance(server.timers().now() + 0.1);
        ASSERT_EQ(house->state(), state);
    }

    void dealBoth() {
        for (TablePeer* person : {&ann, &bob}) person->send(CS_BJ_DEAL{{.Betting_ = {1'000}}});
        advanceTo(CHOOSE_USER_ACTION);
    }

    // Any seat that is not Ann's gives Bob, so it is meant for the two taken seats only.
    TablePeer& atSeat(int seat) { return ann.seat() == seat ? ann : bob; }

    Server server{{.keepRequests = true}};
    TablePeer ann{server, "ann"};
    TablePeer bob{server, "bob"};
    BlackjackHouse* house = nullptr;
};

TEST_F(SharedBlackjackHouse, RefusesStakesOutsideTheLimitsAndThePurse) {
    // In the last case 100,000 alone would just fit the purse; the 1,000 on the fourth area takes
    // the total to 101,000.
    const std::pair<AreaAmounts, BET_RESULT> cases[] = {
        {{990}, BET_RESULT::FAILED_MIN_MAX},
        {{-1'000}, BET_RESULT::FAILED_MIN_MAX},
        {{1'000, 1'000}, BET_RESULT::FAILED_MIN_MAX},
        {{kPurse, 0, 0, 1'000}, BET_RESULT::FAILED_NOT_ENOUGH_CHIP},
    };
    for (const auto& [stakes, result] : cases) {
        ann.send(CS_BJ_BET{{.Betting_ = stakes}});
        EXPECT_EQ(ann.next<SC_BJ_RST_BETTING>().Result_, result);
        EXPECT_EQ(ann.account().chips, kPurse);
    }
}

TEST_F(SharedBlackjackHouse, NobodyActsOutOfTurnOrSeesTheHoleCard) {
    dealBoth();
    // Seat 0 is asked first, so a hit from seat 1 must come back with a nonzero result.
    atSeat(1).send(CS_BJ_ACTION{.Selection_ = ACTION_BJ::HIT});
    EXPECT_NE(atSeat(1).next<SC_BJ_RST_ACTION>().Result_, 0);

    atSeat(1).send(CS_BJ_REQ_SYNC{});
    const auto dealer = atSeat(1).next<SC_BJ_TABLE_SYNC_DATA>().DealerHand_;
    // The hole card's place holds a known card, but not the one the round keeps.
    EXPECT_TRUE(dealer[0].isKnown());
    EXPECT_NE(dealer[0], house->round().dealer().GameCards_[0]);
}

TEST_F(SharedBlackjackHouse, WhoDropsOutOnTheirTurnStandsAndTheNextIsAsked) {
    dealBoth();
    TablePeer& leaver = atSeat(0);
    TablePeer& stayer = atSeat(1);
    EXPECT_EQ(stayer.next<SC_BJ_DO_ACTION>().SeatIndex_, 0);
    leaver.dropOut();
    EXPECT_EQ(stayer.next<SC_BJ_DO_ACTION>().SeatIndex_, 1);

    advanceTo(RESULT);
    // The leaver's 19 stands against 18, so the win is paid though the person has gone. The stayer
    // never answers either, and wins the same way as the clock runs on.
    EXPECT_EQ(leaver.account().chips, kPurse + 1'000);
    EXPECT_EQ(stayer.account().chips, kPurse + 1'000);
}

}  // namespace
}  // namespace zelk::practice
