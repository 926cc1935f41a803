/*
 * Checks the solo blackjack model, where one player on seat 1 stakes on three boxes out of a
 * single wallet. Bet_MultiHand names its box and Bet uses the player's own, while both draw on the
 * same chips. The fixture loads a sync with 1,000 chips, and later syncs, ClearGame and the
 * keepsake show what is replaced and what stays.
 */
#include "games/blackjack_solo/model/play_manager_bj_solo.h"

#include <gtest/gtest.h>

#include "foundation/user_info_manager.h"

namespace zelk {
namespace {

using enum BET_AREA_BJ;

class SoloBlackjackModel : public testing::Test {
protected:
    static constexpr int kMe = 1;

    SoloBlackjackModel() {
        model.SetMinMax({100}, {5'000});
        sync.Status_ = TABLE_STATE_BJ::BETTING;
        sync.MyIndex_ = kMe;
        sync.SeatInfos_.SeatState_ = SEAT_STATE_BJ::BETTING;
        sync.SeatInfos_.CurChip_ = 1'000;
        model.Sync(sync, {.FamilyID_ = 7});
    }
    ~SoloBlackjackModel() override { destroySingletons(); }

    PlayManager_BJ_SOLO model;
    SC_BJ_SOLO_TABLE_SYNC_DATA sync;
};

TEST_F(SoloBlackjackModel, AllThreeBoxesArePaidFromOneWallet) {
    // 257 is cut to 250, and the 57 after it to 50, since the box has already met its minimum of
    // 100. A 9 rounds down to nothing.
    EXPECT_EQ(model.Bet_MultiHand(0, 257, BET), 250);
    EXPECT_EQ(model.Bet_MultiHand(0, 57, BET), 50);
    EXPECT_EQ(model.Bet_MultiHand(0, 9, BET), 0);
    // The minimum holds for each box by itself: the 300 on box 0 does not help box 2.
    EXPECT_EQ(model.Bet_MultiHand(2, 90, BET), 0);
    EXPECT_EQ(model.Bet_MultiHand(2, 200, BET), 200);
    EXPECT_EQ(model.Bet(100, BET), 100);
    // 1,000 - 300 - 200 - 100 = 400 over the three boxes.
    EXPECT_EQ(model.GetCurChip(kMe), 400);

    model.Clear_MyBet(kMe, BET);
    EXPECT_EQ(model.GetCurChip(kMe), 500);
    EXPECT_EQ(model.ownTotalBet(), 500);
    model.InitBet();
    EXPECT_EQ(model.GetCurChip(kMe), 1'000);
}

TEST_F(SoloBlackjackModel, AStakeRefusedForLackOfMoneyIsNeverSent) {
    model.Bet_MultiHand(0, 900, BET);
    model.SetCurChip(kMe, 1'000);  // a late reply from before that stake

    // Only 100 is really free. The 500 is refused whole rather than cut to 100, and box 2 stays
    // empty in stakes().
    EXPECT_EQ(model.Bet_MultiHand(2, 500, BET), 0);
    EXPECT_EQ(model.stakes()[0].Chips_, AreaAmounts{900});
    EXPECT_EQ(model.stakes()[2].Chips_, AreaAmounts{});
}

TEST_F(SoloBlackjackModel, ASyncFillsEveryBoxOfTheOnePlayer) {
    sync.GameInfos_[2].HandCount_ = 2;
    sync.GameInfos_[2].Hands_[1].BetChip_ = {400};
    model.Sync(sync, {.FamilyID_ = 8});

    EXPECT_EQ(model.Get_BetAmount(2, 1, BET), 400);
    // All three boxes are loaded, yet only the player's own seat counts as taken.
    EXPECT_EQ(model.SeatTaken_, (std::array{false, true, false}));
    EXPECT_EQ(model.Family_Regi_Info_[kMe].FamilyID_, 8);
}

TEST_F(SoloBlackjackModel, PreviousStakesOutliveTheTableAndAnEmptySyncSeatsNobody) {
    model.GetGameInfo(0).BeforBet_ = {100};
    model.GetGameInfo(2).BeforBet_ = {200};
    model.ClearGame();
    EXPECT_FALSE(model.InGameFinishedSync_);

    sync.SeatInfos_.SeatState_ = SEAT_STATE_BJ::NONE;
    sync.SeatInfos_.CurChip_ = 5;
    sync.DealerHand_[0].Number_ = 9;
    model.Sync(sync, {});
    EXPECT_TRUE(model.InGameFinishedSync_);
    EXPECT_FALSE(model.SeatTaken_[kMe]);
    // The 5 chips of an empty seat are ignored, so the 1,000 from the fixture's sync stands, while
    // the dealer's card is loaded all the same.
    EXPECT_EQ(UserInfoManager::Instance().BJ_Chip_(), 1'000);
    EXPECT_EQ(model.DealerHand_.CardCount(), 1);
    EXPECT_EQ(model.GetBeforeTotalBet(), 300);
}

TEST_F(SoloBlackjackModel, EachBoxFindsItsPreviousStakesAtTheNextVisit) {
    model.GetGameInfo(0).BeforBet_ = {100};
    model.GetGameInfo(2).BeforBet_ = {200, 0, 50};
    TableKeepsake kept;
    model.keep(kept);

    PlayManager_BJ_SOLO next;
    next.enter({.MinMaxType_ = 2}, kept);
    EXPECT_EQ(next.GetGameInfo(0).BeforBet_, (AreaAmounts{100}));
    EXPECT_EQ(next.GetGameInfo(1).BeforBet_, AreaAmounts{});
    EXPECT_EQ(next.GetGameInfo(2).BeforBet_, (AreaAmounts{200, 0, 50}));
    EXPECT_EQ(next.GetBeforeTotalBet(), 350);
}

}  // namespace
}  // namespace zelk
