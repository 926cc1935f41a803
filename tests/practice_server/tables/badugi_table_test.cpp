/*
 * Plays Badugi on the server's clock, first one scripted hand between two people and then thirty
 * hands of one person among robots. The scripted hand stacks the shoe for a known lead and follows
 * betting, changes and the showdown through the records both sides receive. The second test leaves
 * the cards to chance and checks what must hold for any hand: records the client accepts, a pot
 * paid out in full and a balance told correctly.
 */
#include "practice_server/tables/badugi/badugi_table.h"

#include <gtest/gtest.h>

#include "foundation/enums/game_type.h"
#include "foundation/enums/reward_type.h"
#include "support/client_routes.h"
#include "support/playing_cards.h"
#include "support/table_peer.h"

namespace zelk::practice {
namespace {

using enum BD_TABLE_STATE;
using enum BD_ACTION;
using test::TablePeer;

std::vector<PlayingCard> cards(const char* text) {
    return test::cardsOf(text);
}

// Two people at a Badugi table without robots. The lead is dealt 7s 4s 2d Ah and changes the seven for the three of
// clubs, which makes golf; the other has kings and queens.
class BadugiHand : public testing::Test {
protected:
    static constexpr int64_t kPurse = 1'000'000;

    // Cards are dealt in turn, beginning with the lead, so the stacked list alternates: the lead's
    // 7s 4s 2d Ah, the other's Ks Kh Qd Jc, then 3c as the first card drawn in a change. Who leads
    // must therefore be known before stacking, and stacking comes before the ready messages.
    BadugiHand() {
        Entry entry{GAME_TYPE::BADUGI, listing};
        entry.table.players = 0;
        for (TablePeer* person : {&ann, &bob}) {
            person->account().chips = kPurse;
            person->sit(tables, entry);
        }
        table = tables.listed(GAME_TYPE::BADUGI, listing.index);
        // The first lead is the first seat after seat 0 that plays.
        const TablePeer* low = ann.seat() < bob.seat() ? &ann : &bob;
        // With seats 0 and 3 the person at 3 leads; with 2 and 4 the one at 2 does.
        lead = low->seat() == 0 ? (low == &ann ? &bob : &ann) : (low == &ann ? &ann : &bob);
        other = lead == &ann ? &bob : &ann;
        table->shoe().stack(cards("7s Ks 4s Kh 2d Qd Ah Jc 3c"));
        for (TablePeer* person : {&ann, &bob}) person->send(CS_BD_READY_GAME{});
        ante = anteRoom(listing.roomType).Ante_;
    }

    // Steps the clock by 0.1 s and returns the time taken; a state not reached within the given
    // seconds fails the test without stopping it.
    double secondsUntil(BD_TABLE_STATE state, double most = 60) {
        const double start = server.timers().now();
        while (table->state() != state && server.timers().now() < start + most)
            server.advance(server.timers().now() + 0.1);
        EXPECT_EQ(table->state(), state);
        return server.timers().now() - start;
    }

    template <class Record>
    static Record nextOwn(TablePeer& person) {
        // Records about the other seat are read and dropped on the way, so they cannot be fetched
        // afterwards.
        for (;;) {
            if (const auto record = person.next<Record>(); record.SeatIndex_ == person.seat()) return record;
        }
    }

    // Waits up to 30 s for the person's turn, bets, and reads the answer so that the next call
    // starts after it. If the turn does not come, the assertion leaves this helper before anything
    // is sent, though the test itself runs on.
    void act(TablePeer& person, BD_ACTION action) {
        const double start = server.timers().now();
        while (table->actor() != person.seat() && server.timers().now() < start + 30)
            server.advance(server.timers().now() + 0.1);
        ASSERT_EQ(table->actor(), person.seat());
        person.send(CS_BD_BET{{.Act_Index_ = action}});
        EXPECT_EQ(nextOwn<SC_BD_RST_BET>(person).Act_Index_, action);
    }

    // Waits as act does, but for the turn to change cards, and sends nothing; the caller makes the
    // change.
    void awaitChanger(TablePeer& person) {
        const double start = server.timers().now();
        while (table->changer() != person.seat() && server.timers().now() < start + 30)
            server.advance(server.timers().now() + 0.1);
        ASSERT_EQ(table->changer(), person.seat());
    }

    Server server{{.keepRequests = true}};
    Tables<BadugiTable>& tables = server.domain<Tables<BadugiTable>>();
    LobbyTable& listing = server.domain<Lobby>().tables(GAME_TYPE::BADUGI).front();
    TablePeer ann{server, "ann"};
    TablePeer bob{server, "bob"};
    TablePeer* lead = nullptr;
    TablePeer* other = nullptr;
    BadugiTable* table = nullptr;
    int64_t ante = 0;
};

TEST_F(BadugiHand, AWholeHandWithThreeChangesAndAShowdown) {
    secondsUntil(DRAW_FIRST_CARD);
    const auto first = lead->next<SC_BD_FIRST_CARD>();
    EXPECT_EQ(first.ZelkIndex_, lead->seat());
    EXPECT_EQ(test::textOf(std::vector(first.MyCard_.begin(), first.MyCard_.end())), "7s 4s 2d Ah");
    EXPECT_EQ(first.Bet_Chip_[other->seat()], ante);
    // The deal is shown for a while before the first bet.
    EXPECT_GE(secondsUntil(BETTING_EARLY), 5.9);
    act(*lead, CHECK);
    act(*other, CHECK);

    awaitChanger(*lead);
    EXPECT_EQ(lead->next<SC_BD_CHOOSE_CHANGE_CARD>().TableStatus_, CHANGE_MORNING);
    CS_BD_CHOOSE_CARD_CHANGE change{.ChangeCount_ = 1};
    change.ChangeCard_[0] = BD_GAMECARD{cards("7s")[0]};
    // Out of turn, or cards not held: nothing happens.
    other->send(CS_BD_CHOOSE_CARD_CHANGE{});
    // Kh belongs to the other hand, so the turn must stay with the lead and the valid change below
    // must still count.
    CS_BD_CHOOSE_CARD_CHANGE foreign{.ChangeCount_ = 1};
    foreign.ChangeCard_[0] = BD_GAMECARD{cards("Kh")[0]};
    lead->send(foreign);
    EXPECT_EQ(table->changer(), lead->seat());
    lead->send(change);
    const auto changed = nextOwn<SC_BD_RST_CHOOSE_CARD_CHANGE>(*lead);
    EXPECT_EQ(changed.ChangeCount_, 1);
    // The kept cards close up and the new one goes to the end.
    EXPECT_EQ(test::textOf(std::vector(changed.NewCard_.begin(), changed.NewCard_.end())), "4s 2d Ah 3c");
    EXPECT_EQ(changed.RewardType_, REWARD_TYPE::CHIP);  // golf is the table's mission
    // The other learns how many cards were changed, but not what came.
    const auto seen = other->next<SC_BD_RST_CHOOSE_CARD_CHANGE>();
    EXPECT_EQ(seen.ChangeCount_, 1);
    EXPECT_FALSE(seen.NewCard_[0].isKnown());

    awaitChanger(*other);
    // A default record changes no card, which is how a person stays.
    other->send(CS_BD_CHOOSE_CARD_CHANGE{});
    EXPECT_EQ(nextOwn<SC_BD_RST_CHOOSE_CARD_CHANGE>(*other).ChangeCount_, 0);

    secondsUntil(BETTING_MORNING);
    act(*lead, BBING);
    act(*other, CALL);
    // Nobody changes in the afternoon and the evening: the time runs out and each stays.
    for (const BD_TABLE_STATE betting : {BETTING_AFTERNOON, BETTING_EVENING}) {
        secondsUntil(betting);
        act(*lead, CHECK);
        act(*other, CHECK);
    }

    secondsUntil(RESULT, 5);
    const auto result = other->next<SC_BD_GAME_RESULT>();
    EXPECT_EQ(result.Rank_[lead->seat()], 1);
    EXPECT_EQ(result.Rank_[other->seat()], 2);
    // Two antes, a bet of one ante and its call make 4 antes, so the loser is down 2.
    EXPECT_EQ(result.GetChip_[lead->seat()], 4 * ante);
    EXPECT_TRUE(result.UserCard_[lead->seat()].Cards_[3].isKnown());
    EXPECT_EQ(other->account().chips, kPurse - 2 * ante);
    EXPECT_EQ(lead->account().chips, result.CurChip_[lead->seat()]);
}

// A person who calls and stays whatever comes, among robots: the client reads every record it is sent, each pot is
// divided to the chip, and the person is told the money the account holds.
TEST(BadugiRobots, HandAfterHandThePotIsDividedToTheChip) {
    Server server{{.keepRequests = true}};
    auto& tables = server.domain<Tables<BadugiTable>>();
    Entry entry{GAME_TYPE::BADUGI, server.domain<Lobby>().tables(GAME_TYPE::BADUGI).front()};
    entry.table.players = 4;
    TablePeer ann{server, "ann"};
    ann.account().chips = 10'000'000;
    ann.sit(tables, entry);
    ann.send(CS_BD_READY_GAME{});
    BadugiTable* table = tables.listed(GAME_TYPE::BADUGI, entry.table.index);

    constexpr int kHands = 30;
    int hands = 0;
    // Gives up after 300 s of server time per hand, so a table that gets stuck ends the loop and
    // fails the count at the end.
    for (double end = server.timers().now() + kHands * 300; hands < kHands && server.timers().now() < end;) {
        server.advance(server.timers().now() + 0.25);
        if (table->actor() == ann.seat()) ann.send(CS_BD_BET{{.Act_Index_ = CALL}});
        if (table->changer() == ann.seat()) ann.send(CS_BD_CHOOSE_CARD_CHANGE{});
        const std::vector<Frame> frames = ann.receivedFrames();
        EXPECT_EQ(test::refusedByTheClient(frames), std::vector<std::string>{});
        for (const Frame& frame : frames) {
            if (wire::messageIdOf(frame) != SC_BD_GAME_RESULT::kId) continue;
            const auto result = PacketUtil::Deserialize<SC_BD_GAME_RESULT>(frame);
            ++hands;
            // However the pot is shared among the seats, the payouts must add up to the bets
            // exactly, with nothing kept or added.
            int64_t bet = 0, won = 0;
            for (int seat = 0; seat < 5; ++seat) {
                bet += result.BetChip_[seat];
                won += result.GetChip_[seat];
            }
            EXPECT_EQ(won, bet) << "hand " << hands;
            EXPECT_EQ(result.CurChip_[ann.seat()], ann.account().chips) << "hand " << hands;
            ann.send(CS_BD_FINISH_ANI{{.State_ = static_cast<uint8_t>(RESULT)}});
        }
    }
    EXPECT_EQ(hands, kHands) << "still in state " << static_cast<int>(table->state());
}

}  // namespace
}  // namespace zelk::practice
