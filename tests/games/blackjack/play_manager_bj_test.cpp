/*
 * Drives the shared blackjack model through betting, seating and leaving, and checks what it
 * grants and keeps. The fixture sets the limits and loads one sync, and the tests work on from
 * that state through the model's calls and public fields. A stake leaves the shown chips at once,
 * without waiting for a reply, so the money tests check both the amount granted and the balance.
 */
#include "games/blackjack/model/play_manager_bj.h"

#include <gtest/gtest.h>

#include "foundation/user_info_manager.h"
#include "support/playing_cards.h"

namespace zelk {
namespace {

using enum BET_AREA_BJ;

// The player is on seat 1 with 10,000; seat 0 has staked 500; seat 2 is empty.
class SharedBlackjackModel : public testing::Test {
protected:
    static constexpr int kMe = 1;

    SharedBlackjackModel() {
        model.SetMinMax({100, 0, 0, 10, 10, 10}, {5'000, 0, 0, 9'000, 9'000, 9'000});
        sync.Status_ = TABLE_STATE_BJ::BETTING;
        sync.MyIndex_ = kMe;
        sync.SeatInfos_[0].SeatState_ = SEAT_STATE_BJ::DEAL;
        sync.GameInfos_[0].HandCount_ = 1;
        sync.GameInfos_[0].Hands_[0].BetChip_ = {500};
        sync.SeatInfos_[kMe].SeatState_ = SEAT_STATE_BJ::BETTING;
        sync.SeatInfos_[kMe].CurChip_ = 10'000;
        sync.IP_Address_Info_[kMe].IP_Address_ = "10.0.0.1";
        sync.SeatInfos_[2].SeatState_ = SEAT_STATE_BJ::NONE;
        model.Sync(sync);
    }
    // The sync also writes the player's chips into the UserInfoManager singleton, which must not
    // carry over into the next test.
    ~SharedBlackjackModel() override { destroySingletons(); }

    PlayManager_BJ model;
    SC_BJ_TABLE_SYNC_DATA sync;
};

TEST_F(SharedBlackjackModel, StakesAreRoundedLimitedAndPaidFor) {
    // The main stake must reach 100 in total, so 55 is refused on an empty box but taken as 50
    // once 1,230 lies there. Amounts are cut down to whole tens.
    EXPECT_EQ(model.Bet(55, BET), 0);
    EXPECT_EQ(model.Bet(1'234, BET), 1'230);
    EXPECT_EQ(model.Bet(55, BET), 50);
    // Only the room up to the maximum is granted: 5,000 - 1,230 - 50 = 3,720.
    EXPECT_EQ(model.Bet(9'000, BET), 3'720);
    EXPECT_EQ(model.Bet(100, BET), 0);
    EXPECT_EQ(model.GetCurChip(kMe), 5'000);
    // Here the wallet is the limit: 5,000 is left, so 8,000 shrinks to that.
    EXPECT_EQ(model.Bet(8'000, PAIR_PP), 5'000);
    EXPECT_EQ(model.GetCurChip(kMe), 0);

    model.Clear_MyBet(BET);
    EXPECT_EQ(model.GetCurChip(kMe), 5'000);
    model.InitBet();
    EXPECT_EQ(model.GetCurChip(kMe), 10'000);
    EXPECT_EQ(model.GetTotalBet(0), 500) << "the neighbour's stake is not the player's to clear";
}

TEST_F(SharedBlackjackModel, ALateReplyDoesNotLetThePlayerStakeTheSameChipsTwice) {
    model.Bet(5'000, BET);
    model.Bet(5'000, PAIR_PP);
    model.SetCurChip(kMe, 5'000);  // the reply to the first of them
    // The balance of 5,000 is out of date, as both stakes together have used up the 10,000. The
    // model must count them itself instead of trusting the last number set.
    EXPECT_EQ(model.Bet(1'000, PAIR_PP), 0);
    EXPECT_EQ(model.ownTotalBet(), 10'000);
}

TEST_F(SharedBlackjackModel, ASyncLoadsTheHandsInPlayOnly) {
    GAME_INFO_BJ& neighbour = sync.GameInfos_[0];
    neighbour.Hands_[0].Cards_.fill({.Number_ = 1});
    neighbour.Hands_[0].HandState_ = HAND_STATE_BJ::STAY;
    // The second hand holds cards, but HandCount_ stays 1, so it must not be loaded.
    neighbour.Hands_[1] = neighbour.Hands_[0];
    // Seat 2 is still marked NONE, so its hand has to be ignored as well.
    sync.GameInfos_[2] = neighbour;
    // The dealer's cards end at the first gap: the 4h behind it is not read.
    std::ranges::copy(test::cardsOf("2s 9d -s 4h"), sync.DealerHand_.begin());
    // 255 is no seat and must not end up as an index; the model falls back to 0.
    sync.CurActionIndex_ = 255;
    model.Sync(sync);

    EXPECT_EQ(model.GetGameInfo(0).GetHand(0).CardCount(), 21);
    EXPECT_EQ(model.GetGameInfo(0).GetHandCount(), 1);
    EXPECT_EQ(model.GetGameInfo(2).GetHandCount(), 0);
    EXPECT_EQ(test::textOf(model.DealerHand_.GameCards_), "2s 9d");
    EXPECT_EQ(model.ActionIndex_, 0);
    EXPECT_EQ(UserInfoManager::Instance().BJ_Chip_(), 10'000);
}

TEST_F(SharedBlackjackModel, ASeatTakesOnePlayerAtATime) {
    SC_BJ_JOIN_PLAYER joined{.IP_Address_ = "10.0.0.1"};
    joined.SeatInfos_.SeatIndex_ = 2;
    joined.SeatInfos_.UserName_ = "Ann";
    EXPECT_TRUE(model.JoinUser(joined));
    EXPECT_EQ(model.Get_IP_Type(kMe), 1);

    joined.SeatInfos_.UserName_ = "Bob";
    EXPECT_FALSE(model.JoinUser(joined));
    EXPECT_EQ(model.SeatInfo_[2].UserName_, "Ann");

    model.LeaveUser(2);
    // With the other player at the same address gone, the mark on the own seat goes too.
    EXPECT_EQ(model.Get_IP_Type(kMe), 0);
    EXPECT_TRUE(model.JoinUser(joined));
}

TEST_F(SharedBlackjackModel, LeavingWaitsForANewSyncButKeepsMutesAndThePreviousBet) {
    model.InGameFinishedSync_ = true;
    model.BeforBet_ = {300, 0, 0, 20};
    model.ChatOnOff_[0] = false;
    model.ClearGame();

    EXPECT_FALSE(model.InGameFinishedSync_);
    EXPECT_FALSE(model.SeatTaken_[0]);
    EXPECT_EQ(model.GetTotalBet(0), 0);
    EXPECT_EQ(model.GetBeforeTotalBet(), 320);
    EXPECT_FALSE(model.ChatOnOff_[0]);
}

TEST_F(SharedBlackjackModel, TheNextVisitStartsFromTheLobbysEntryWithTheMutesAndThePreviousBet) {
    model.BeforBet_ = {300, 0, 0, 20};
    model.ChatOnOff_[1] = false;
    TableKeepsake kept;
    model.keep(kept);

    PlayManager_BJ next;
    next.enter({.MinMaxType_ = 4, .TableIndex_ = 12, .IsMultiPlay_ = 1}, kept);
    EXPECT_EQ(next.GetBeforeTotalBet(), 320);
    EXPECT_EQ(next.ChatOnOff_, (PerBlackjackSeat<bool>{true, false, true}));
    EXPECT_EQ(next.MinMaxType_, 4);
    EXPECT_EQ(next.TableIndex_, 12);
    EXPECT_EQ(next.IsMultiPlay_, 1);
    EXPECT_FALSE(next.SeatTaken_[kMe]) << "the seats are the next sync's";

    PlayManager_BJ fresh;
    fresh.enter({}, TableKeepsake{});
    EXPECT_EQ(fresh.GetBeforeTotalBet(), 0);
    EXPECT_EQ(fresh.ChatOnOff_, (PerBlackjackSeat<bool>{true, true, true}));
}

}  // namespace
}  // namespace zelk
