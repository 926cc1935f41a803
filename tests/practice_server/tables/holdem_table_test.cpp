/*
 * Tests hold'em on three levels: the plain functions that build and pay pots, price actions and
 * place blinds; whole hands between two people; and a long run among robots. The hand tests drive
 * a real server with client messages and move its timers on in small steps, so a test sends, waits
 * for a table state, then reads the records each person received. The order within a hand matters:
 * both buy in, the table reaches the blinds, a stacked deck is set once the dealer is known, the
 * blinds are posted, and then the betting starts. Most full hands end by checking that stacks and
 * rake still add up to what was bought in.
 */
#include "practice_server/tables/holdem/holdem_table.h"

#include <gtest/gtest.h>

#include <numeric>

#include "foundation/enums/game_type.h"
#include "support/client_routes.h"
#include "support/playing_cards.h"
#include "support/table_peer.h"

namespace zelk::practice {
namespace {

using enum HD_TABLE_STATE;
using test::TablePeer;
using namespace holdem;

// Lists stakes from seat 0 upward and leaves the remaining seats at zero. The list must not be
// longer than the number of seats, because the copy does not check the end of the array.
PerSeat<int64_t> chipsOf(std::initializer_list<int64_t> chips) {
    PerSeat<int64_t> all{};
    std::ranges::copy(chips, all.begin());
    return all;
}

// Takes seat numbers, not flags in order: seatsOf({1, 2}) marks seats 1 and 2 and leaves seat 0
// false.
PerSeat<bool> seatsOf(std::initializer_list<int> seats) {
    PerSeat<bool> all{};
    for (const int seat : seats) all[seat] = true;
    return all;
}

// Each stake at which a live seat is all in closes a pot; a folded seat's chips feed the pots it reached.
TEST(HoldemPots, AllInStakesMakeSidePots) {
    struct Case {
        PerSeat<int64_t> invested;
        PerSeat<bool> live;
        std::vector<int64_t> pots;
        std::vector<PerSeat<bool>> eligible;
    };
    // In the second case seat 3 folded after putting in 100. The lowest live stake, 200, closes
    // the main pot at 200 + 200 + 200 + 100 = 700; seats 1 and 2 have 300 each above it, which
    // makes a side pot of 600 that seat 0 cannot win. In the third case the layers are 4 x 100, 3
    // x 200 and 2 x 300.
    const std::vector<Case> cases{
        {chipsOf({500, 500}), seatsOf({0, 1}), {1'000}, {seatsOf({0, 1})}},
        {chipsOf({200, 500, 500, 100}), seatsOf({0, 1, 2}), {700, 600}, {seatsOf({0, 1, 2}), seatsOf({1, 2})}},
        {chipsOf({100, 300, 600, 600}),
         seatsOf({0, 1, 2, 3}),
         {400, 600, 600},
         {seatsOf({0, 1, 2, 3}), seatsOf({1, 2, 3}), seatsOf({2, 3})}},
        // The folded seat put in more than the live stakes: the rest joins the last pot.
        {chipsOf({300, 300, 800}), seatsOf({0, 1}), {1'400}, {seatsOf({0, 1})}},
    };
    for (const Case& c : cases) {
        const std::vector<Pot> pots = potsOf(c.invested, c.live);
        // Fatal on purpose: the loop below indexes the expected pots and seats by the same number,
        // so the sizes have to agree first.
        ASSERT_EQ(pots.size(), c.pots.size());
        int64_t total = 0;
        for (size_t i = 0; i < pots.size(); ++i) {
            EXPECT_EQ(pots[i].chips, c.pots[i]) << i;
            EXPECT_EQ(pots[i].eligible, c.eligible[i]) << i;
            total += pots[i].chips;
        }
        // However the layers are cut, the pots together hold every chip invested, those of folded
        // seats included.
        EXPECT_EQ(total, std::accumulate(c.invested.begin(), c.invested.end(), int64_t{0}));
    }
}

TEST(HoldemPots, APotIsRakedAndSplitToTheChip) {
    PerSeat<uint32_t> strength{};
    // A higher strength wins and equal strengths tie, so seats 2 and 6 share the pot and seat 4
    // gets nothing.
    strength[2] = strength[6] = 9;
    strength[4] = 3;
    const Pot pot{.chips = 1'000, .eligible = seatsOf({2, 4, 6})};
    const PotPaid split = payPot(pot, strength, 0, true);
    // The rake comes off before the split: 1'000 less 50 leaves 950, which is 475 for each of the
    // two winners.
    EXPECT_EQ(split.rake, 50);
    EXPECT_EQ(split.shares[2], 475);
    EXPECT_EQ(split.shares[6], 475);
    EXPECT_EQ(split.shares[4], 0);
    EXPECT_EQ(split.winners, seatsOf({2, 6}));

    // Before the flop the house keeps nothing; an odd chip goes to the first winner after the dealer.
    const PotPaid early = payPot({.chips = 301, .eligible = seatsOf({2, 6})}, strength, 4, false);
    EXPECT_EQ(early.rake, 0);
    // 301 between two is 150 each with one chip over. Counting on from the dealer at seat 4, seat
    // 6 is reached before seat 2, so it gets 151.
    EXPECT_EQ(early.shares[6], 151);
    EXPECT_EQ(early.shares[2], 150);
    // A pot with one hand in it is not raked.
    EXPECT_EQ(payPot({.chips = 400, .eligible = seatsOf({4})}, strength, 0, true).rake, 0);
}

TEST(HoldemBetting, PricesFollowTheStackTheLastRaiseAndThePot) {
    struct Case {
        const char* what;
        BettingSpot spot;
        Prices prices;
    };
    // All prices are chips to add now, not totals for the round. After a raise of 300 the seat
    // owes 400 - 100 = 300, and the least raise adds the last raise on top, 600. Under pot limit
    // the seat calls 100, which makes the pot 250, and may raise by that much more: 350. A stack
    // too short for a price caps it, and when no raise is possible all three prices are equal.
    const std::vector<Case> cases{
        {"facing the big blind",
         {.highest = 100, .ownRound = 0, .stack = 5'000, .lastRaise = 100, .pot = 150},
         {.call = 100, .minRaise = 200, .maxRaise = 5'000}},
        {"the big blind itself",
         {.highest = 100, .ownRound = 100, .stack = 4'900, .lastRaise = 100, .pot = 200},
         {.call = 0, .minRaise = 100, .maxRaise = 4'900}},
        {"after a raise of 300",
         {.highest = 400, .ownRound = 100, .stack = 4'900, .lastRaise = 300, .pot = 550},
         {.call = 300, .minRaise = 600, .maxRaise = 4'900}},
        {"short of the call",
         {.highest = 400, .ownRound = 0, .stack = 250, .lastRaise = 300, .pot = 550},
         {.call = 250, .minRaise = 250, .maxRaise = 250}},
        {"short of the minimum",
         {.highest = 400, .ownRound = 0, .stack = 600, .lastRaise = 300, .pot = 550},
         {.call = 400, .minRaise = 600, .maxRaise = 600}},
        {"pot limit",
         {.highest = 100, .ownRound = 0, .stack = 5'000, .lastRaise = 100, .pot = 150, .potLimit = true},
         {.call = 100, .minRaise = 200, .maxRaise = 350}},
        {"nobody left to raise against",
         {.highest = 100, .ownRound = 0, .stack = 5'000, .lastRaise = 100, .pot = 150, .othersCanAct = false},
         {.call = 100, .minRaise = 100, .maxRaise = 100}},
    };
    for (const Case& c : cases) {
        const Prices prices = pricesOf(c.spot);
        EXPECT_EQ(prices.call, c.prices.call) << c.what;
        EXPECT_EQ(prices.minRaise, c.prices.minRaise) << c.what;
        EXPECT_EQ(prices.maxRaise, c.prices.maxRaise) << c.what;
    }
}

// The seats are given in ascending order and the search wraps round: with seats 0, 3 and 5 and the
// dealer at 5, the small blind is seat 0 and the big blind seat 3. With two seats the dealer is
// the small blind himself. A lone seat has nobody to play, which is reported as -1.
TEST(HoldemBetting, TheBlindsFollowTheDealer) {
    EXPECT_EQ(blindsOf({2, 7}, 7).small, 7);
    EXPECT_EQ(blindsOf({2, 7}, 7).big, 2);
    EXPECT_EQ(blindsOf({0, 3, 5}, 5).small, 0);
    EXPECT_EQ(blindsOf({0, 3, 5}, 5).big, 3);
    EXPECT_EQ(blindsOf({1, 4, 6, 8}, 1).big, 6);
    EXPECT_EQ(blindsOf({4}, 4).small, -1);
}

// Two people at a table without robots, each buying in the room's least, with a stacked deck.
class HoldemHand : public testing::Test {
protected:
    HoldemHand() {
        Entry entry{GAME_TYPE::HOLDEM, listing};
        entry.table.players = 0;
        for (TablePeer* person : {&ann, &bob}) {
            // The purse is filled before the person sits down, so the money is there when the
            // table offers the buy-in.
            person->account().chips = kPurse;
            person->sit(tables, entry);
        }
        // The table is looked up by its listing once both are seated; the fixture only borrows the
        // pointer, which belongs to the server's side.
        table = tables.listed(GAME_TYPE::HOLDEM, listing.index);
        for (TablePeer* person : {&ann, &bob}) person->send(CS_HD_REQ_SYNC{});
        room = table->room();
    }

    // Steps the server's clock by a tenth of a second until the condition holds or `most` seconds
    // have gone by on that clock. Nothing advances if the condition already holds. It is evaluated
    // again at the end, so it must be free of side effects. A failure here ends this helper only;
    // the calling test runs on.
    void secondsUntil(const std::function<bool()>& done, double most = 60) {
        const double start = server.timers().now();
        while (!done() && server.timers().now() < start + most) server.advance(server.timers().now() + 0.1);
        ASSERT_TRUE(done());
    }
    // The state is looked at only between steps, so this suits states that last longer than a
    // tenth of a second.
    void secondsUntil(HD_TABLE_STATE state) {
        secondsUntil([&] { return table->state() == state; });
    }
    // Reads the table's offer first, so that a refused offer shows up here and not later as a hand
    // that never starts.
    void buyIn(TablePeer& person, int64_t amount) {
        const auto info = person.next<SC_HD_RST_BUYIN_INFO>();
        EXPECT_EQ(info.Result_, HD_BUYIN_INFO_RESULT::POSSIBLE);
        person.send(CS_HD_BUYIN{.BuyInAmount_ = amount});
    }
    // Any seat that is not Ann's gives Bob, even -1 when nobody is to act, so callers wait for a
    // valid actor first.
    TablePeer& at(int seat) { return ann.seat() == seat ? ann : bob; }
    // Whoever's turn it is takes the action.
    void awaitTurn() {
        // An actor alone is not enough, since the seats asked for their blinds are actors too. The
        // comparison relies on the betting states being numbered from PRE_FLOP upward.
        secondsUntil([&] { return table->actor() >= 0 && table->state() >= PRE_FLOP; });
    }
    // Sends for whichever seat is to act, so a test lists the actions in order without knowing who
    // was given the deal.
    void act(HD_BETTYPE action, int64_t amount = 0) {
        awaitTurn();
        at(table->actor()).send(CS_HD_BET{.Act_Index_ = action, .BetChip_ = amount});
    }
    // The table asks for one blind at a time, hence a separate wait before each post.
    void postBlinds() {
        for (int blind = 0; blind < 2; ++blind) {
            secondsUntil([&] { return table->state() == BLIND && table->actor() >= 0; });
            at(table->actor()).send(CS_HD_BLIND{.Choice_ = BlindChoice::Post});
        }
    }

    static constexpr int64_t kPurse = 10'000'000;
    // Declared before the members that are built from it: members are constructed in this order
    // and destroyed in reverse, so the server outlives both peers.
    Server server{{.keepRequests = true}};
    Tables<HoldemTable>& tables = server.domain<Tables<HoldemTable>>();
    LobbyTable& listing = server.domain<Lobby>().tables(GAME_TYPE::HOLDEM).front();
    TablePeer ann{server, "ann"};
    TablePeer bob{server, "bob"};
    HoldemTable* table = nullptr;
    HD_TABLE_INFO room;
};

TEST_F(HoldemHand, AWholeHandWithAStackedDeck) {
    buyIn(ann, room.MinBuyIn_);
    buyIn(bob, room.MinBuyIn_);
    // The buy-in leaves the account at once and becomes the stack at the table.
    EXPECT_EQ(ann.account().chips, kPurse - room.MinBuyIn_);
    // Ann's seat gets aces, bob's kings: the cards go one each from the seat after the dealer, twice. Then the flop,
    // the turn and the river; the burnt cards are never the stacked ones.
    secondsUntil([&] { return table->state() == BLIND; });
    // The dealer can be read only now, and the deck has to be stacked before the pocket cards go
    // out, so this falls between reaching the blinds and posting them.
    const int dealer = table->dealer();
    const int other = ann.seat() == dealer ? bob.seat() : ann.seat();
    const bool annFirst = other == ann.seat();
    // The first and third cards go to the seat after the dealer. If that is Ann, "As Kd Ah Kc"
    // gives her As Ah and Bob Kd Kc; if it is Bob, the pairs are swapped.
    const std::string deal = annFirst ? "As Kd Ah Kc" : "Kd As Kc Ah";
    table->shoe().stack(test::cardsOf(deal + " 7h 8d 3c Jh 9c"));
    postBlinds();
    secondsUntil(PRE_FLOP);
    const auto dealt = ann.next<SC_HD_POCKETCARD>();
    EXPECT_EQ(test::textOf(std::vector(dealt.PocketCards_[0].Cards_.begin(), dealt.PocketCards_[0].Cards_.end())),
              "As Ah");

    // Heads up the dealer posts the small blind and acts first before the flop.
    awaitTurn();
    const auto turn = at(dealer).next<SC_HD_CHOOSE_BET>();
    EXPECT_EQ(turn.SeatIndex_, dealer);
    // The dealer already has the small blind in and owes the rest of the big one. That equals
    // another small blind because the big blind here is twice the small.
    EXPECT_EQ(turn.Call_Amount_, room.SB_);
    // The least raise is the call plus the last raise, and the big blind counts as that raise:
    // with blinds of 50 and 100, 50 + 100 = 150.
    EXPECT_EQ(turn.Min_Raise_, room.SB_ + room.BB_);
    act(HD_BETTYPE::CALL, room.SB_);
    // The big blind has been matched but not yet had a turn, so the street closes only after this
    // check.
    act(HD_BETTYPE::CHECK);
    secondsUntil(FLOP);
    EXPECT_EQ(ann.next<SC_HD_POT_INFO>().TotalPot_, 2 * room.BB_);
    const auto flop = ann.next<SC_HD_FLOPCARD>();
    EXPECT_EQ(test::textOf(std::vector(flop.FlopCards_.begin(), flop.FlopCards_.end())), "7h 8d 3c");
    for (const HD_TABLE_STATE street : {FLOP, TURN, RIVER}) {
        // Both conditions are needed: the new street can be reached before anybody is asked to
        // act, and the next check reads the actor.
        secondsUntil([&] { return table->state() == street && table->actor() >= 0; });
        // After the flop the seat after the dealer opens.
        EXPECT_EQ(table->actor(), other);
        act(HD_BETTYPE::CHECK);
        act(HD_BETTYPE::CHECK);
    }
    secondsUntil(SHOWDOWN);
    for (TablePeer* person : {&ann, &bob}) {
        EXPECT_EQ(person->next<SC_HD_CHOOSE_SHOW_CARD>().SeatIndex_, person->seat());
        person->send(CS_HD_SHOW_CARD{.Option_ = HD_SHOW_CARD_OPTION::SHOW_BOTH});
    }
    secondsUntil(RESULT);
    const auto result = bob.next<SC_HD_GAME_RESULT>();
    const int64_t pot = 2 * room.BB_;
    // Integer arithmetic, as chips are whole: any fraction of the rake is dropped.
    const int64_t rake = pot * kRakePercent / 100;
    EXPECT_EQ(result.PotInfo_[0].PotChip_, pot);
    EXPECT_EQ(result.PotInfo_[0].Rake_, rake);
    EXPECT_EQ(result.PotInfo_[0].Title_[ann.seat()], 1);
    EXPECT_EQ(result.Rank_[ann.seat()], 1);
    EXPECT_EQ(result.Rank_[bob.seat()], 2);
    EXPECT_EQ(result.GetChip_[ann.seat()], pot - rake);
    // Ann put in one big blind and gets the pot less the rake. With a big blind of 100 and a rake
    // of 10, she receives 190 and ends 90 above her buy-in.
    EXPECT_EQ(result.CurChip_[ann.seat()], room.MinBuyIn_ + room.BB_ - rake);
    EXPECT_EQ(test::textOf(
                  std::vector(result.UserCard_[ann.seat()].Cards_.begin(), result.UserCard_[ann.seat()].Cards_.end())),
              "As Ah");
    // The rake has left the stacks, so it is added back before comparing with the two buy-ins.
    EXPECT_EQ(table->chipsInPlay() + table->rakeTaken(), 2 * room.MinBuyIn_);
}

// A hand mucked at the showdown is only kept from sight: the better one still takes the pot, and its cards are opened
// with the result, while the beaten one stays hidden. (The client mucks whenever the player keeps his losing hands
// to himself, which is the table's default.)
TEST_F(HoldemHand, AMuckedHandStillWinsAndOnlyTheBeatenOneStaysHidden) {
    buyIn(ann, room.MinBuyIn_);
    buyIn(bob, room.MinBuyIn_);
    secondsUntil([&] { return table->state() == BLIND; });
    const bool annFirst = ann.seat() != table->dealer();
    // One operand has to be a std::string, since the choice between two literals yields a plain
    // character pointer, and two of those cannot be joined with +.
    table->shoe().stack(test::cardsOf((annFirst ? "As Kd Ah Kc" : "Kd As Kc Ah") + std::string(" 7h 8d 3c Jh 9c")));
    postBlinds();
    act(HD_BETTYPE::CALL, room.SB_);
    act(HD_BETTYPE::CHECK);
    for (const HD_TABLE_STATE street : {FLOP, TURN, RIVER}) {
        secondsUntil([&] { return table->state() == street && table->actor() >= 0; });
        act(HD_BETTYPE::CHECK);
        act(HD_BETTYPE::CHECK);
    }
    secondsUntil(SHOWDOWN);
    for (TablePeer* person : {&ann, &bob}) person->send(CS_HD_SHOW_CARD{.Option_ = HD_SHOW_CARD_OPTION::MUCK});
    secondsUntil(RESULT);
    const auto result = bob.next<SC_HD_GAME_RESULT>();
    EXPECT_EQ(result.PotInfo_[0].Title_[ann.seat()], 1);
    EXPECT_EQ(result.PotInfo_[0].Title_[bob.seat()], 0);
    EXPECT_EQ(result.Rank_[ann.seat()], 1);
    EXPECT_EQ(result.GetChip_[ann.seat()], 2 * room.BB_ - 2 * room.BB_ * kRakePercent / 100);
    const auto cardsOf = [](const HD_POCKET_CARD& pocket) {
        return test::textOf(std::vector(pocket.Cards_.begin(), pocket.Cards_.end()));
    };
    EXPECT_EQ(cardsOf(result.UserCard_[ann.seat()]), "As Ah");
    // The result is written for each viewer, so Ann's own copy is the one that shows what she may
    // see of Bob's cards.
    const auto seenByAnn = ann.next<SC_HD_GAME_RESULT>();
    EXPECT_FALSE(seenByAnn.UserCard_[bob.seat()].Cards_[0].isKnown()) << cardsOf(seenByAnn.UserCard_[bob.seat()]);
    EXPECT_EQ(table->chipsInPlay() + table->rakeTaken(), 2 * room.MinBuyIn_);
}

// All in before the flop: the hands are shown, the board runs out without betting, and the short stack can win only
// the main pot.
TEST_F(HoldemHand, AnAllInShowsBothHandsAndRunsTheBoard) {
    buyIn(ann, room.MinBuyIn_);
    // Twice Ann's stack, so one whole buy-in of Bob's can never be matched, whoever acts first.
    buyIn(bob, room.MinBuyIn_ * 2);
    secondsUntil([&] { return table->state() == BLIND; });
    postBlinds();
    awaitTurn();
    // The amount is what is left behind the blind already posted, so the raise puts the seat all
    // in.
    act(HD_BETTYPE::RAISE, table->stackAt(table->actor()));
    // No amount is given; the caller puts in what the raise asks, or everything if the stack is
    // shorter.
    act(HD_BETTYPE::CALL);
    secondsUntil(RESULT);
    std::vector<SC_HD_RST_SHOW_CARD> shown = ann.received<SC_HD_RST_SHOW_CARD>();
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& each : shown) EXPECT_EQ(each.ShowOption_, HD_SHOW_CARD_OPTION::ALLIN_SHOW);
    EXPECT_EQ(table->chipsInPlay() + table->rakeTaken(), 3 * room.MinBuyIn_);
    // Nobody ever has more than the whole table, and the bigger stack keeps what the smaller could not match.
    EXPECT_GE(table->stackAt(bob.seat()), room.MinBuyIn_);
}

// The small blind folds: what nobody matched of the big blind goes back, the winner is asked whether to show, the
// house keeps nothing before the flop, and a hand not shown stays hidden from the other.
TEST_F(HoldemHand, AFoldWinIsNotRakedAndNeedNotBeShown) {
    buyIn(ann, room.MinBuyIn_);
    buyIn(bob, room.MinBuyIn_);
    secondsUntil([&] { return table->state() == BLIND; });
    postBlinds();
    awaitTurn();
    // Both are settled before the fold, because the table's actor changes as soon as it is taken.
    TablePeer& folder = at(table->actor());
    TablePeer& winner = &folder == &ann ? bob : ann;
    act(HD_BETTYPE::FOLD);
    secondsUntil(SHOWDOWN);
    // With blinds of 50 and 100, the folder's 50 matches half of the big blind. The other 50 goes
    // back to its owner, and the pot is 50 + 50 = 100.
    EXPECT_EQ(winner.next<SC_HD_RETURN_OVERBET_CHIP>().ReturnChip_, room.BB_ - room.SB_);
    EXPECT_EQ(winner.next<SC_HD_CHOOSE_SHOW_CARD>().SeatIndex_, winner.seat());
    winner.send(CS_HD_SHOW_CARD{.Option_ = HD_SHOW_CARD_OPTION::DONT_SHOW});
    secondsUntil(RESULT);
    const auto result = folder.next<SC_HD_GAME_RESULT>();
    EXPECT_EQ(result.PotInfo_[0].PotChip_, 2 * room.SB_);
    EXPECT_EQ(result.PotInfo_[0].Rake_, 0);
    EXPECT_EQ(result.GetChip_[winner.seat()], 2 * room.SB_);
    EXPECT_TRUE(result.UserCard_[winner.seat()].Cards_[0].isHidden());
    // The rake is left out of this sum on purpose: with nothing taken, the stacks alone must equal
    // the buy-ins.
    EXPECT_EQ(table->chipsInPlay(), 2 * room.MinBuyIn_);
}

TEST_F(HoldemHand, SittingOutAndComingBack) {
    buyIn(ann, room.MinBuyIn_);
    buyIn(bob, room.MinBuyIn_);
    ann.send(CS_HD_REQ_SIT_OUT{});
    EXPECT_EQ(bob.next<SC_HD_RST_SIT_OUT>().SeatIndex_, ann.seat());
    // Long enough for a hand to have begun if Ann still counted as playing. The states before a
    // hand are numbered below BLIND, so the comparison covers them all.
    server.advance(server.timers().now() + 10);
    EXPECT_LT(table->state(), BLIND);
    ann.send(CS_HD_REQ_IM_BACK{});
    const auto back = bob.next<SC_HD_RST_IM_BACK>();
    EXPECT_EQ(back.Result_, HD_IMBACK_RESULT::SUCCEED);
    secondsUntil(BLIND);
}

TEST_F(HoldemHand, ARefusedBetIsToldOnlyToItsSender) {
    buyIn(ann, room.MinBuyIn_);
    buyIn(bob, room.MinBuyIn_);
    secondsUntil([&] { return table->state() == BLIND; });
    postBlinds();
    secondsUntil([&] { return table->actor() >= 0 && table->state() == PRE_FLOP; });
    TablePeer& actor = at(table->actor());
    TablePeer& waiting = &actor == &ann ? bob : ann;
    // The small blind still owes chips, so a check is refused. The refusal leaves the turn where
    // it was, which is why the same person can try a raise below.
    actor.send(CS_HD_BET{.Act_Index_ = HD_BETTYPE::CHECK});
    EXPECT_EQ(actor.next<SC_HD_RST_BET>().Result_, HD_BET_RESULT::FAILED_CHIP);
    waiting.send(CS_HD_BET{.Act_Index_ = HD_BETTYPE::FOLD});
    EXPECT_EQ(waiting.next<SC_HD_RST_BET>().Result_, HD_BET_RESULT::FAILED_WRONG_TURN);
    // Too small by the price of the call: with blinds of 50 and 100 the least raise is 150, and
    // this offers 100.
    actor.send(CS_HD_BET{.Act_Index_ = HD_BETTYPE::RAISE, .BetChip_ = room.BB_});
    EXPECT_EQ(actor.next<SC_HD_RST_BET>().Result_, HD_BET_RESULT::FAILED_CHIP);
    // The waiting person's own refusal was taken off by the read above, so anything left here
    // would be one meant for the actor.
    EXPECT_TRUE(waiting.received<SC_HD_RST_BET>().empty());
}

// A person who calls whatever comes, among robots, for many hands: the client reads every record, each pot is
// divided to the chip, and no chip appears or vanishes.
TEST(HoldemRobots, HandAfterHandEveryPotIsDividedToTheChip) {
    Server server{{.keepRequests = true}};
    auto& tables = server.domain<Tables<HoldemTable>>();
    Entry entry{GAME_TYPE::HOLDEM, server.domain<Lobby>().tables(GAME_TYPE::HOLDEM).front()};
    entry.table.players = 5;
    TablePeer ann{server, "ann"};
    ann.account().chips = 10'000'000;
    ann.sit(tables, entry);
    ann.send(CS_HD_REQ_SYNC{});
    HoldemTable* table = tables.listed(GAME_TYPE::HOLDEM, entry.table.index);
    ann.send(CS_HD_BUYIN{.BuyInAmount_ = table->room().MinBuyIn_});
    // Ann goes all in again and again and will lose some of those hands; buying in anew keeps her
    // in the game for the full count.
    ann.send(CS_HD_SET_AUTOREBUY{.AutoBuyInAmount_ = table->room().MinBuyIn_});

    constexpr int kHands = 100;
    int hands = 0;
    int sidePots = 0;
    // Whether the street has a bet yet: the blinds are one before the flop.
    bool streetBet = true;
    int bets = 0;
    // Ends at the wanted number of hands or after 300 seconds of server time per hand, so a stuck
    // table fails the count below and does not loop forever.
    for (double end = server.timers().now() + kHands * 300; hands < kHands && server.timers().now() < end;) {
        server.advance(server.timers().now() + 0.25);
        if (table->state() == BLIND && table->actor() == ann.seat())
            ann.send(CS_HD_BLIND{.Choice_ = BlindChoice::Post});
        // Every fourth hand the person goes all in, which the robots' deeper stacks turn into side pots.
        if (table->state() >= PRE_FLOP && table->state() <= RIVER && table->actor() == ann.seat()) {
            const int64_t stack = table->stackAt(ann.seat());
            // `hands` counts finished hands, so this picks the fourth, the eighth and so on.
            if (hands % 4 == 3) {
                ann.send(CS_HD_BET{.Act_Index_ = HD_BETTYPE::RAISE, .BetChip_ = stack});
            } else {
                ann.send(CS_HD_BET{.Act_Index_ = HD_BETTYPE::CALL});
            }
        }
        const std::vector<Frame> frames = ann.receivedFrames();
        EXPECT_EQ(test::refusedByTheClient(frames), std::vector<std::string>{});
        for (const Frame& frame : frames) {
            const auto id = wire::messageIdOf(frame);
            if (id == SC_HD_CHOOSE_SHOW_CARD::kId) ann.send(CS_HD_SHOW_CARD{.Option_ = HD_SHOW_CARD_OPTION::SHOW_BOTH});
            if (id == SC_HD_GAME_START::kId) streetBet = true;
            // Each new street starts without a bet; only the blinds make the first one different.
            if (id == SC_HD_FLOPCARD::kId || id == SC_HD_TURNCARD::kId || id == SC_HD_RIVERCARD::kId) streetBet = false;
            if (id == SC_HD_RST_BET::kId) {
                const auto bet = PacketUtil::Deserialize<SC_HD_RST_BET>(frame);
                if (bet.Result_ == HD_BET_RESULT::SUCCEED &&
                    (bet.Act_Index_ == HD_BETTYPE::BET || bet.Act_Index_ == HD_BETTYPE::RAISE)) {
                    // Ann sends RAISE even when nobody has bet, so the table has to announce the
                    // first bet of a street as BET and only later ones as RAISE.
                    EXPECT_EQ(bet.Act_Index_, streetBet ? HD_BETTYPE::RAISE : HD_BETTYPE::BET) << "hand " << hands;
                    streetBet = true;
                    bets += bet.Act_Index_ == HD_BETTYPE::BET ? 1 : 0;
                }
            }
            if (id == SC_HD_RST_BET::kId && PacketUtil::Deserialize<SC_HD_RST_BET>(frame).SeatIndex_ == ann.seat() &&
                PacketUtil::Deserialize<SC_HD_RST_BET>(frame).Result_ != HD_BET_RESULT::SUCCEED) {
                // If the table refuses what she sent, a check keeps the hand moving without
                // waiting for her time to run out.
                ann.send(CS_HD_BET{.Act_Index_ = HD_BETTYPE::CHECK});
            }
            if (id != SC_HD_GAME_RESULT::kId) continue;
            const auto result = PacketUtil::Deserialize<SC_HD_GAME_RESULT>(frame);
            ++hands;
            int64_t pots = 0, rake = 0, won = 0;
            for (const HD_POT_INFO& pot : result.PotInfo_) {
                pots += pot.PotChip_;
                rake += pot.Rake_;
                // Only pots after the first that hold chips count; empty entries of the record are
                // passed over.
                sidePots += pot.Priority_ > 0 && pot.PotChip_ > 0 ? 1 : 0;
            }
            for (int seat = 0; seat < 9; ++seat) {
                won += result.GetChip_[seat];
                EXPECT_GE(result.CurChip_[seat], 0);
            }
            // Checked hand by hand, so a lost chip is reported with the hand that lost it.
            EXPECT_EQ(won + rake, pots) << "hand " << hands;
        }
    }
    EXPECT_EQ(hands, kHands) << "still in state " << static_cast<int>(table->state());
    // Without this and the next check the run could pass without ever meeting a side pot or a
    // street opened by a bet, the cases it is meant to cover.
    EXPECT_GT(sidePots, 0);
    EXPECT_GT(bets, 0) << "no street opened with a bet";
}

}  // namespace
}  // namespace zelk::practice
