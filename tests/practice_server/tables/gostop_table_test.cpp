/*
 * Runs Go-Stop games between two people at one table, from the draw for the lead to the result,
 * and checks what they are told against the server's accounts. awaitRecord carries the flow: it
 * moves the clock until a wanted record arrives and discards the ones before it, so tests have to
 * ask for one person's records in the order they are sent. Two helpers bring a game past its deal,
 * one with auto-play and one with the deal reported by a single client.
 */
#include "practice_server/tables/gostop/gostop_table.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "foundation/enums/game_type.h"
#include "games/gostop/model/flower_cards.h"
#include "support/client_routes.h"
#include "support/table_peer.h"

namespace zelk::practice {
namespace {

using enum GOSTOP_TABLE_STATUS;
using test::TablePeer;

// Two people who enter the same Go-Stop room share its table, which the server deals for them.
class GoStopPracticeTable : public testing::Test {
protected:
    static constexpr int64_t kPurse = 10'000'000;

    // Both enter with the same room type and without naming a table, and both must be let in.
    GoStopPracticeTable() {
        const Entry entry{GAME_TYPE::GOSTOP, LobbyTable{.roomType = 1, .seats = 2}};
        for (TablePeer* person : {&ann, &bob}) {
            person->account().chips = kPurse;
            EXPECT_EQ(person->sit(tables, entry), EnterResult::Entered);
            person->send(CS_GOSTOP_READY{});
        }
    }

    // The next record of its kind, as the server's clock runs on; what came before it is skipped.
    template <class Record>
    Record awaitRecord(TablePeer& person, double most = 300) {
        // The clock moves in quarter seconds, so a record may be noticed up to 0.25 s after it was
        // sent. Tests that measure time allow for this.
        constexpr double kStep = 0.25;
        // Frames heard but not yet asked for wait here, one queue per person, because a single
        // read can bring in several records.
        std::deque<Frame>& heard = heard_[&person];
        for (double waited = 0;; waited += kStep) {
            for (Frame& frame : person.receivedFrames()) {
                everything_.push_back(frame);
                heard.push_back(std::move(frame));
            }
            const auto found =
                std::ranges::find_if(heard, [](const Frame& frame) { return wire::messageIdOf(frame) == Record::kId; });
            if (found != heard.end()) {
                const auto record = PacketUtil::Deserialize<Record>(*found);
                // Drops the record and all that came before it; later frames stay for the next
                // call.
                heard.erase(heard.begin(), found + 1);
                return record;
            }
            // Throwing ends the test at once, since a caller could not go on without the record.
            if (waited > most) throw std::runtime_error("no record came in time");
            server.advance(server.timers().now() + kStep);
        }
    }

    // Draws for the lead and deals; both report the deal and hand their play to auto-play.
    SC_GOSTOP_START_GAME dealWithAutoPlay() {
        for (TablePeer* person : {&ann, &bob}) {
            const auto ask = awaitRecord<SC_GOSTOP_ASK_CHOOSE_CARD>(*person);
            EXPECT_GT(ask.CardCount_, 0);
            person->send(CS_GOSTOP_CHOOSE_CARD_FOR_FIRST{});
        }
        // Read from Ann's queue only; Bob's records remain in his for a test that wants to see his
        // hand.
        const auto lead = awaitRecord<SC_GOSTOP_FIRST_ACTION>(ann);
        const auto start = awaitRecord<SC_GOSTOP_START_GAME>(ann);
        EXPECT_EQ(start.FirstActionIndex_, lead.SeatIndex_);
        // With both deals reported, the first turn need not wait out the longest time a deal may
        // take.
        for (TablePeer* person : {&ann, &bob}) {
            person->send(CS_GOSTOP_FINISH_ANI{.TableStatus_ = FIRST_CARD_DRAW});
            person->send(CS_GOSTOP_CHOOSE_AUTO_PLAY{.Status_ = 1});
        }
        return start;
    }

    // The deal, of which only one table reports the end; nobody is asked to play in the next 4 s.
    double dealtAndShownBy(TablePeer& first) {
        for (TablePeer* person : {&ann, &bob}) {
            awaitRecord<SC_GOSTOP_ASK_CHOOSE_CARD>(*person);
            person->send(CS_GOSTOP_CHOOSE_CARD_FOR_FIRST{});
        }
        awaitRecord<SC_GOSTOP_START_GAME>(bob);
        const double dealt = server.timers().now();
        first.send(CS_GOSTOP_FINISH_ANI{.TableStatus_ = FIRST_CARD_DRAW});
        for (double at = dealt; at < dealt + 4; at += 0.25) {
            server.advance(at);
            // Read straight from Bob, past heard_, so a later awaitRecord will not find these
            // frames. The last step stands at 3.75 s after the deal.
            for (const Frame& frame : bob.receivedFrames()) {
                EXPECT_NE(wire::messageIdOf(frame), SC_GOSTOP_ASK_DRAW_CARD::kId) << "asked while a table deals";
            }
        }
        return dealt;
    }

    Server server{{.keepRequests = true}};
    Tables<GoStopTable>& tables = server.domain<Tables<GoStopTable>>();
    TablePeer ann{server, "ann"};
    TablePeer bob{server, "bob"};
    std::map<TablePeer*, std::deque<Frame>> heard_;
    // Copies of the frames awaitRecord has read for either person, kept after heard_ drops them so
    // that a whole game can be checked against what the client accepts.
    std::vector<Frame> everything_;
};

TEST_F(GoStopPracticeTable, TheSecondPersonJoinsTheFirstAndEachIsSyncedAtTheirOwnSeat) {
    const auto annSync = awaitRecord<SC_GOSTOP_SYNC>(ann);
    const auto bobSync = awaitRecord<SC_GOSTOP_SYNC>(bob);
    EXPECT_EQ(annSync.MyIndex_, ann.seat());
    EXPECT_EQ(bobSync.MyIndex_, bob.seat());
    EXPECT_NE(ann.seat(), bob.seat());
    EXPECT_EQ(bobSync.SeatInfo_[ann.seat()].UserName_, "ann");
    EXPECT_EQ(awaitRecord<SC_GOSTOP_JOIN_PLAYER>(ann).SeatInfos_.UserName_, "bob");
}

TEST_F(GoStopPracticeTable, AGameFromTheDrawForTheLeadToItsResultPaysWhatItReports) {
    const SC_GOSTOP_START_GAME start = dealWithAutoPlay();
    EXPECT_EQ(start.CardCount_, 51);
    EXPECT_GT(start.GameSeq_, 0);
    const auto bobStart = awaitRecord<SC_GOSTOP_START_GAME>(bob);
    std::vector<int> dealt;
    // Ten cards for each seat; equal neighbours after sorting would mean that one card was dealt
    // twice.
    for (const auto* hand : {&start.MyHandCard_, &bobStart.MyHandCard_}) {
        for (const FLOWER_CARD& card : presentCards(*hand)) dealt.push_back(card.Identifier_);
    }
    std::ranges::sort(dealt);
    EXPECT_EQ(dealt.size(), 20u);
    EXPECT_EQ(std::ranges::adjacent_find(dealt), dealt.end()) << "each seat is dealt cards of its own";
    EXPECT_EQ(awaitRecord<SC_GOSTOP_MISSION_START>(ann).Mission_.Type_, GOSTOP_MISSION_TYPE::COLLECT_SPECIFIC);

    // The client shows one turn at a time, so they come apart.
    double last = -GoStopTable::kTurnPause;
    // The last turn is first set one pause before time zero, so turn 0 passes whatever the clock
    // shows.
    for (int turn = 0; turn < 4; ++turn) {
        awaitRecord<SC_GOSTOP_RST_DRAW_CARD>(ann);
        EXPECT_GE(server.timers().now() - last, GoStopTable::kTurnPause - 0.01) << "turn " << turn;
        last = server.timers().now();
    }

    const auto result = awaitRecord<SC_GOSTOP_GAME_RESULT>(ann);
    EXPECT_EQ(result.CurChip_[ann.seat()], ann.account().chips);
    EXPECT_EQ(result.CurChip_[bob.seat()], bob.account().chips);
    EXPECT_TRUE(test::refusedByTheClient(everything_).empty());
}

TEST_F(GoStopPracticeTable, GamesAfterGamesKeepTheBalancesAsTheResultsTellThem) {
    dealWithAutoPlay();
    // Auto-play was requested once, before the first game; in the loop the clients only report
    // that a result and a deal have been shown.
    for (int game = 0; game < 100; ++game) {
        // Compared before the reports below let the next game begin and change the balances.
        const auto result = awaitRecord<SC_GOSTOP_GAME_RESULT>(ann);
        EXPECT_EQ(result.CurChip_[ann.seat()], ann.account().chips) << "game " << game;
        EXPECT_EQ(result.CurChip_[bob.seat()], bob.account().chips) << "game " << game;
        for (TablePeer* person : {&ann, &bob}) person->send(CS_GOSTOP_FINISH_ANI{.TableStatus_ = RESULT});
        awaitRecord<SC_GOSTOP_START_GAME>(ann);
        for (TablePeer* person : {&ann, &bob}) person->send(CS_GOSTOP_FINISH_ANI{.TableStatus_ = FIRST_CARD_DRAW});
    }
}

TEST_F(GoStopPracticeTable, APlayerWhoLetsTheTimeRunOutIsPutOnAutoPlay) {
    for (TablePeer* person : {&ann, &bob}) {
        awaitRecord<SC_GOSTOP_ASK_CHOOSE_CARD>(*person);
        person->send(CS_GOSTOP_CHOOSE_CARD_FOR_FIRST{});
    }
    awaitRecord<SC_GOSTOP_START_GAME>(ann);
    for (TablePeer* person : {&ann, &bob}) person->send(CS_GOSTOP_FINISH_ANI{.TableStatus_ = FIRST_CARD_DRAW});
    // Nobody answers this question. Ann hears it whichever seat it is for, and auto-play must be
    // switched on for that same seat.
    const auto asked = awaitRecord<SC_GOSTOP_ASK_DRAW_CARD>(ann);
    const double askedAt = server.timers().now();
    const auto status = awaitRecord<SC_GOSTOP_AUTO_PLAY_STATUS>(ann);
    EXPECT_EQ(status.SeatIndex_, asked.SeatIndex_);
    EXPECT_EQ(status.Status_, 1);
    // One second of slack covers the steps in which the clock is moved.
    EXPECT_GE(server.timers().now() - askedAt, asked.GiveSec_ - 1);
}

// A table still dealing would show the first question over its deal: the first turn waits until both have shown
// it, or for the longest that a deal takes when one never says.
TEST_F(GoStopPracticeTable, TheFirstTurnWaitsForBothDeals) {
    const double dealt = dealtAndShownBy(ann);
    // Bob reports 3.75 s after the deal, which leaves 1.25 s for the question to reach him.
    bob.send(CS_GOSTOP_FINISH_ANI{.TableStatus_ = FIRST_CARD_DRAW});
    awaitRecord<SC_GOSTOP_ASK_DRAW_CARD>(bob);
    EXPECT_LT(server.timers().now() - dealt, 5);
}

TEST_F(GoStopPracticeTable, TheFirstTurnWaitsNoLongerThanADealTakes) {
    const double dealt = dealtAndShownBy(ann);
    awaitRecord<SC_GOSTOP_ASK_DRAW_CARD>(bob);
    // Measured from when the deal was heard, a step or so after it was sent.
    EXPECT_NEAR(server.timers().now() - dealt, GoStopTable::kDealSeconds - 0.5, 0.5);
}

TEST_F(GoStopPracticeTable, AResumeInMidGameSendsTheGameAndItsMission) {
    dealWithAutoPlay();
    // Waiting for a draw also drops the mission record sent at the start, so the one read below
    // has to come from the sync request.
    awaitRecord<SC_GOSTOP_RST_DRAW_CARD>(ann);
    ann.send(CS_GOSTOP_REQ_SYNC{});
    const auto sync = awaitRecord<SC_GOSTOP_SYNC>(ann);
    EXPECT_NE(sync.TableStatus_, WAIT);
    const auto game = awaitRecord<SC_GOSTOP_SYNC_GAME>(ann);
    EXPECT_FALSE(presentCards(game.BoardCard_).empty());
    EXPECT_EQ(awaitRecord<SC_GOSTOP_MISSION_START>(ann).IsSync_, 1);
}

TEST_F(GoStopPracticeTable, TheLeaveWaitsForTheGameUnlessReservedAndTheOtherHearsOfIt) {
    awaitRecord<SC_GOSTOP_SYNC>(ann);
    // No card has been dealt, so Ann may leave at once and takes her whole purse along.
    ann.send(CS_GOSTOP_GOTO_LOBBY{});
    const auto left = awaitRecord<SC_GOSTOP_RST_LEAVE_TABLE>(ann);
    EXPECT_EQ(left.Result_, 0);
    EXPECT_EQ(left.Chip_, kPurse);
    EXPECT_EQ(awaitRecord<SC_GOSTOP_LEAVE_PLAYER>(bob).SeatIndex_, ann.seat());
}

TEST_F(GoStopPracticeTable, AReservedLeaveComesAfterTheResult) {
    dealWithAutoPlay();
    bob.send(CS_GOSTOP_OUT_RESERVE{.Out_Reserve_ = GOSTOP_OUT_RESERVE_TYPE::RESERVE});
    EXPECT_EQ(awaitRecord<SC_GOSTOP_RST_OUT_RESERVE>(ann).SeatIndex_, bob.seat());
    // Result 1 means that Bob has to stay for now. The leave goes through after he reports the
    // game's result as shown, without a second request.
    bob.send(CS_GOSTOP_GOTO_LOBBY{});
    EXPECT_EQ(awaitRecord<SC_GOSTOP_RST_LEAVE_TABLE>(bob).Result_, 1);
    awaitRecord<SC_GOSTOP_GAME_RESULT>(bob);
    bob.send(CS_GOSTOP_FINISH_ANI{.TableStatus_ = RESULT});
    const auto left = awaitRecord<SC_GOSTOP_RST_LEAVE_TABLE>(bob);
    EXPECT_EQ(left.Result_, 0);
    EXPECT_EQ(left.Chip_, bob.account().chips);
}

}  // namespace
}  // namespace zelk::practice
