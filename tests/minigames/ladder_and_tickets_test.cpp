/*
 * Checks the ladder board, the kept records of the ladder and lucky ticket managers, and the
 * lottery ticket's made-up amounts. The board tests fill or hand-build a board and walk it with
 * FindWay. The manager tests hand replies straight to the Receive methods and read the kept record
 * back, so each step builds on the state the step before it left. The lottery tests repeat random
 * draws and check counts and bounds instead of exact values.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "foundation/app_signals.h"
#include "foundation/base_singleton.h"
#include "foundation/enums/reward_type.h"
#include "foundation/foundation_fixture.h"
#include "minigames/ladder/ladder_make.h"
#include "minigames/ladder_manager.h"
#include "minigames/lucky_ticket_manager.h"
#include "minigames/panel_lottery_ticket.h"

namespace zelk::test {
namespace {

using Board = LadderMake::Board;

using LadderBoard = WithFoundation;

TEST_F(LadderBoard, EveryGapHasThreeToSevenRungsOnRowsFourTo27AndTheTopsLeadApart) {
    // Enough boards that some gaps run out of free rows and must force a rung.
    gameRandom().seed(1);
    for (int round = 0; round < 3000; ++round) {
        Board board{};
        LadderMake::Fill(board);
        // Five uprights leave four gaps, so g + 1 stays on the board.
        for (int g = 0; g < LadderMake::USER_CNT - 1; ++g) {
            int rungs = 0;
            for (int r = 0; r < LadderMake::MAP_Y_CNT; ++r) {
                // Each end of a rung has its other end beside it.
                EXPECT_EQ(board[g][r] == LadderMake::kRight, board[g + 1][r] == LadderMake::kLeft) << round;
                // A rung is stored twice, as kRight on its left upright and as kLeft in the same
                // row of the next one. Counting only the kRight ends counts it once.
                if (board[g][r] != LadderMake::kRight) continue;
                ++rungs;
                EXPECT_GE(r, LadderMake::RAND_S);
                EXPECT_LE(r, LadderMake::MAP_Y_CNT - LadderMake::RAND_E);
            }
            EXPECT_GE(rungs, LadderMake::HORIZONTAL_LINE_MIN_CNT);
            // The minimum count may be reached, but the maximum is exclusive.
            EXPECT_LT(rungs, LadderMake::HORIZONTAL_LINE_MAX_CNT);
        }
        // Forced or not, every top has a bottom of its own.
        std::set<int> ends;
        // A rung only swaps two neighbouring paths, so five tops must give five different bottoms.
        // A smaller set would mean that two paths had merged.
        for (int top = 0; top < LadderMake::USER_CNT; ++top) ends.insert(LadderMake::FindWay(board, top));
        EXPECT_EQ(ends.size(), 5u) << round;
    }
}

TEST_F(LadderBoard, ThePathIsFollowedOverRowsZeroTo28Only) {
    Board board{};
    for (auto& upright : board) upright.fill(LadderMake::kNone);
    board[0][5] = LadderMake::kRight;
    board[1][5] = LadderMake::kLeft;
    // This rung sits one row below the last row walked. Top 0 crosses to upright 1 at row 5 and
    // must stay there; following row 29 as well would end it on upright 2.
    board[1][29] = LadderMake::kRight;
    board[2][29] = LadderMake::kLeft;
    EXPECT_EQ(LadderMake::FindWay(board, 0), 1);
    EXPECT_EQ(LadderMake::FindWay(board, 1), 0);
}

class LadderManagerTest : public WithFoundation {
protected:
    LadderManager& manager = LadderManager::Instance();
};

TEST_F(LadderManagerTest, OnlyPlaysReachTheWindowAndAnyOtherReplySendsItBackToIdle) {
    EXPECT_FALSE(manager.IsUse());
    EXPECT_FALSE(manager.paysInTickets());
    int plays = 0;
    int refusals = 0;
    manager.onCallBack_ = [&plays](const SC_RST_LADDER_USE&) { ++plays; };
    manager.onPlayRefused_ = [&refusals] { ++refusals; };
    // Results 1 to 3 go to the play callback, while 0 and 9 go to the refusal callback. The fever
    // count is taken from the reply in both cases.
    for (const auto [result, played] : {std::pair{1, true}, {2, true}, {3, true}, {0, false}, {9, false}}) {
        SC_RST_LADDER_USE reply{.Result_ = static_cast<LADDER_GAME_RESULT>(result), .FeverLeftCount_ = 4};
        manager.Receive_Ladder_Use(reply);
        EXPECT_EQ(manager.FeverLeft(), 4) << result;
    }
    EXPECT_EQ(plays, 3);
    EXPECT_EQ(refusals, 2);
    // The count set by a mail is the kept record's, and the next info replaces it.
    manager.MyLadderCount = 7;
    // Writing MyLadderCount changes the field inside the kept info record, so there is no second
    // copy that could drift from it.
    EXPECT_EQ(manager.SC_RST_LADDER_INFO_.MyLadderCount_, 7);
    manager.Receive_Ladder_Info(SC_RST_LADDER_INFO{.IsUse_ = 1, .UseRewardType_ = 22, .MyLadderCount_ = 3});
    EXPECT_EQ(manager.MyLadderCount, 3);
    EXPECT_TRUE(manager.paysInTickets());
}

class LuckyTicketTest : public WithFoundation {
protected:
    LuckyTicketManager& manager = LuckyTicketManager::Instance();
};

TEST_F(LuckyTicketTest, TheFirstInfoIsKeptWholeAndLaterOnesOnlyMoveTheCount) {
    manager.Receive_LuckyTicket_Info({.IsUse_ = 1, .TicketCount_ = 2, .MaxRewardValue_ = 5'000'000});
    EXPECT_TRUE(manager.IsLoaded);
    EXPECT_FALSE(manager.IsNeedNewMark);
    // Only the count is taken from this second info: it goes from 2 to 4 and raises the new mark,
    // while the zero use flag and the maximum of 1 are ignored.
    manager.Receive_LuckyTicket_Info({.IsUse_ = 0, .TicketCount_ = 4, .MaxRewardValue_ = 1});
    EXPECT_TRUE(manager.isUse());
    EXPECT_EQ(manager.SC_RST_LUCKY_TICKET_INFO_.MaxRewardValue_, 5'000'000);
    EXPECT_EQ(manager.SC_RST_LUCKY_TICKET_INFO_.TicketCount_, 4);
    EXPECT_TRUE(manager.IsNeedNewMark);
    manager.IsNeedNewMark = false;
    // A falling count, here 4 to 1, does not raise the mark again.
    manager.ChangeLuckyTicketCount(1);
    EXPECT_FALSE(manager.IsNeedNewMark);
    // Logging out empties the record, so one account's tickets do not carry over to the next.
    appSignals().loggedOut.emit();
    EXPECT_FALSE(manager.IsLoaded);
    EXPECT_EQ(manager.SC_RST_LUCKY_TICKET_INFO_.TicketCount_, 0);
}

using LotteryCard = WithFoundation;

TEST_F(LotteryCard, ThreeCellsHoldThePrizeAndTheRestAreMadeUpRoundIt) {
    struct Case {
        REWARD_TYPE kind;
        int64_t prize;
        int64_t best;
        // The step that a made-up amount must be a multiple of, unless it is a multiple of 10,000.
        int64_t unit;
    };
    for (const Case& c :
         {Case{REWARD_TYPE::GEM, 50, 5'000, 10}, Case{REWARD_TYPE::CHIP, 300'000, 10'000'000, 100'000},
          Case{REWARD_TYPE::CHIP, 10'000'000, 10'000'000, 10'000'000}, Case{REWARD_TYPE::CHIP, 5'000, 10'000'000, 1}}) {
        for (int round = 0; round < 50; ++round) {
            Panel_Lottery_Ticket ticket;
            const auto amounts = ticket.MakeAmounts(c.kind, c.prize, c.best);
            EXPECT_EQ(std::ranges::count(amounts, c.prize), 3) << c.prize;
            // Made-up amounts below the floor are raised to steps of it.
            for (const int64_t amount : amounts) {
                EXPECT_TRUE(amount % c.unit == 0 || amount % 10'000 == 0) << c.prize << " " << amount;
            }
            // When the prize is itself the best amount, the count of three above already covers
            // it.
            if (c.prize != c.best) EXPECT_GE(std::ranges::count(amounts, c.best), 1) << c.prize;
        }
    }
}

TEST_F(LotteryCard, RandomNeverFailsOnAnyPair) {
    Panel_Lottery_Ticket ticket;
    struct Case {
        int min, max, low, high;
    };
    // The upper end is exclusive and the order of the ends does not matter: 2,6 and 6,2 both stay
    // within 2 to 5. A single negative end acts as zero, so 3,-1 stays within 0 to 2. Two negative
    // ends give 1, and the equal pair 4,4 stays within 0 to 3.
    for (const Case& c : {Case{3, -1, 0, 2}, Case{-2, 4, 0, 3}, Case{-2, -5, 1, 1}, Case{2, 6, 2, 5}, Case{6, 2, 2, 5},
                          Case{4, 4, 0, 3}, Case{0, 0, 0, 0}}) {
        for (int round = 0; round < 20; ++round) {
            const int drawn = ticket.Random(c.min, c.max);
            EXPECT_GE(drawn, c.low) << c.min << "," << c.max;
            EXPECT_LE(drawn, c.high) << c.min << "," << c.max;
        }
    }
}

}  // namespace
}  // namespace zelk::test
