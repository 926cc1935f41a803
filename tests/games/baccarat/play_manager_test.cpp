/*
 * Exercises the baccarat model alone, with no scene or view: scores, bet limits, repeating a bet
 * and grouping seats by address. The fixture gives the player 10,000 chips, calls Init, sets the
 * limits and then syncs a table where only the player's own seat is taken. Tests change the model
 * through the calls that server messages would lead to, or alter the kept sync data and send it
 * again.
 */
#include "games/baccarat/model/play_manager.h"

#include <gtest/gtest.h>

#include <limits>

#include "foundation/user_info_manager.h"
#include "support/playing_cards.h"

namespace zelk {
namespace {

using enum BET_AREA;

class BaccaratModel : public testing::Test {
protected:
    static constexpr int kMe = 3;

    BaccaratModel() {
        UserInfoManager::Instance().BC_Chip_() = 10'000;
        model.Init();
        // Minimums come first, then maximums, with Player and Banker ahead of the side areas. The
        // bet and deal cases below rest on these numbers.
        model.SetMinMax({1'000, 1'000, 100, 100, 100, 100}, {5'000, 5'000, 2'000, 2'000, 2'000, 2'000});
        sync.Status_ = TABLE_STATE::TS_BETTING;
        sync.MyIndex_ = kMe;
        // Every seat is emptied first, so that sending this data again also clears seats taken
        // during a test.
        for (SEAT_INFO& seat : sync.SeatInfos_) seat.SeatState_ = SEAT_STATE::NONE;
        sync.SeatInfos_[kMe].SeatState_ = SEAT_STATE::BETTING;
        sync.IP_Address_Info_[kMe].IP_Address_ = "10.0.0.1";
        model.SyncTable(sync);
    }
    ~BaccaratModel() override { destroySingletons(); }

    void join(uint8_t seat, const char* address) {
        SC_JOIN_PLAYER joined{.IP_Address_ = address};
        joined.SeatInfos_.SeatIndex_ = seat;
        joined.SeatInfos_.SeatState_ = SEAT_STATE::WAIT;
        model.JoinPlayer(joined);
    }

    std::vector<int> addressGroups() const {
        std::vector<int> groups;
        for (int seat = 0; seat < DEFINE_VAL::SEAT_COUNT; ++seat) groups.push_back(model.Get_IP_Type(seat));
        return groups;
    }

    PlayManager model;
    SC_TABLE_SYNC_DATA sync;
};

TEST_F(BaccaratModel, ScoresFollowTheCardsAsTheyOpen) {
    // Cards go alternately to Player and Banker: Player has 7, K, 4 and Banker 5, 6. The blank
    // card added below fills the sixth place as one that was not dealt.
    auto cards = test::cardsOf<GAMECARD>("7s 5d Kh 6c 4h");
    for (GAMECARD& card : cards) card.Status_ = CARD_STATE::DRAW;
    cards.emplace_back();
    model.SetCard(cards);

    model.OpenCard(CARD_POSITION::PLAYER_1);
    model.OpenCard(CARD_POSITION::BANKER_2);
    EXPECT_EQ(std::pair(model.Player_Number_, model.Banker_Number_), std::pair(7, 6));
    EXPECT_FALSE(model.IsAllCardOpen());

    // Counts all dealt cards, open or not: 7 + 0 + 4 = 11 and 5 + 6 = 11, and the last digit
    // leaves 1 for both.
    model.NowCalcScore();
    EXPECT_EQ(std::pair(model.Player_Number_, model.Banker_Number_), std::pair(1, 1));

    for (auto position : {CARD_POSITION::BANKER_1, CARD_POSITION::PLAYER_2, CARD_POSITION::PLAYER_3}) {
        model.OpenCard(position);
    }
    EXPECT_TRUE(model.IsAllCardOpen()) << "the Banker's third place was never dealt";
    int player = 0;
    int banker = 0;
    model.GetCardCount(player, banker);
    EXPECT_EQ(std::pair(player, banker), std::pair(3, 2));
    // Four digits a card, two for the suit and two for the rank, in the order of the places: 7s is
    // 0007, Kh is 0213. The Banker's undealt place is 0000.
    EXPECT_EQ(model.GetCardString(BA_PLAYER), "000702130204");
    EXPECT_EQ(model.GetCardString(BA_BANKER), "010503060000");
    EXPECT_EQ(model.GetCardString(BA_TIE), "");
    EXPECT_EQ(model.GetCard(CARD_POSITION::PLAYER_1_2), nullptr);
}

TEST_F(BaccaratModel, BetsAreRoundedLimitedAndPaidFor) {
    // The offer is cut to the chips held and to the room left under the maximum, then rounded
    // down: 1,055 chips allow 1,000 on Banker but 1,050 on a tie. An area already over its maximum
    // adds 0, not a negative amount. A main area's minimum is checked here against the new total,
    // a side area's only at Deal.
    const struct {
        const char* what;
        int64_t chips;
        AreaAmounts before;
        BET_AREA area;
        int64_t offered;
        int64_t added;
    } cases[] = {
        {"a main bet rounds to hundreds", 1'055, {}, BA_BANKER, 10'000, 1'000},
        {"a side bet rounds to tens", 1'055, {}, BA_TIE, 10'000, 1'050},
        {"under the minimum", 9'000, {}, BA_PLAYER, 500, 0},
        {"the minimum is of the total", 9'000, {1'000}, BA_PLAYER, 500, 500},
        {"a side minimum waits for Deal", 9'000, {}, BA_PP, 50, 50},
        {"capped", 9'000, {0, 4'500}, BA_BANKER, 1'000, 500},
        {"full", 9'000, {0, 5'000}, BA_BANKER, 1'000, 0},
        {"over-full", 9'000, {0, 6'000}, BA_BANKER, 1'000, 0},
        {"Player against Banker", 9'000, {0, 100}, BA_PLAYER, 1'000, 0},
        {"Banker against Player", 9'000, {100}, BA_BANKER, 1'000, 0},
        {"no money", 9, {}, BA_TIE, 100, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // Chips and bets are both set anew, so no case inherits from the one before.
        model.SetCurChip(kMe, each.chips);
        model.SetBetChip(kMe, each.before);
        EXPECT_EQ(model.Bet(each.area, each.offered), each.added);
        EXPECT_EQ(model.GetBetAmount(kMe, each.area), each.before[toInt(each.area)] + each.added);
        EXPECT_EQ(model.OwnChip_, each.chips - each.added);
    }
}

TEST_F(BaccaratModel, DealNeedsTheTableMinimumAndEveryAreaWithinItsLimits) {
    // The bets together must reach 1,000, and each area used must keep its own limits. Two side
    // bets of 500 pass; 900 on one is enough for the area but not for the table, and 50 beside a
    // good main bet spoils the deal.
    const std::pair<AreaAmounts, bool> cases[] = {
        {{}, false},          {{1'000}, true}, {{1'000, 0, 50}, false}, {{0, 0, 500, 0, 500}, true},
        {{0, 0, 900}, false}, {{5'100}, false}};
    for (const auto& [bets, possible] : cases) {
        model.SetBetChip(kMe, bets);
        EXPECT_EQ(model.IsPossibleDeal(), possible) << testing::PrintToString(bets);
    }
}

TEST_F(BaccaratModel, ARoundIsSummedUpAndCanBeRepeated) {
    EXPECT_EQ(model.IsPossibleSameBet(), PlayManager::Repeat::NoPreviousBet);
    model.Bet(BA_PLAYER, 1'000);
    model.Bet(BA_TIE, 100);
    model.Bet(BA_BP, 300);
    // Clearing an area returns its stake: 10,000 - 1,000 - 100 - 300 + 300 = 8,900.
    model.ClearBet(kMe, BA_BP);
    EXPECT_EQ(model.OwnChip_, 8'900);
    model.SetGetChip(kMe, {2'000});
    // The 2,000 paid on Player less the 100 lost on the tie; the winning stake is not taken off.
    EXPECT_EQ(model.GetTotalGetChipShow(kMe), 1'900);

    // Saved before Init, which wipes the table's bets. The saved round is 1,100, so 2,199 chips
    // cover it once but are one short of doubling it.
    model.SaveBeforeTotalBet();
    UserInfoManager::Instance().BC_Chip_() = 2'199;
    model.Init();
    EXPECT_EQ(model.GetTotalBet(kMe), 0);
    EXPECT_EQ(model.IsPossibleSameBet(), PlayManager::Repeat::Possible);
    EXPECT_EQ(model.IsPossibleDoubleBet(), PlayManager::Repeat::NotEnoughChips);

    // Adding to chips already held would overflow, so the sum stops at the largest value.
    model.AddCurChip(kMe, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(model.OwnChip_, std::numeric_limits<int64_t>::max());
}

TEST_F(BaccaratModel, OnlyAGameCaughtInProgressIsStillToBeScored) {
    using enum TABLE_STATE;
    // The last state follows one that sets the flag, so a sync must also clear it.
    for (const auto& [state, pending] :
         {std::pair{TS_BETTING, false}, {TS_CARD_DRAW_1, true}, {TS_OPEN_BANKER_SECOND, true}, {TS_RESULT, false}}) {
        sync.Status_ = state;
        model.SyncTable(sync);
        EXPECT_EQ(model.IsNeedAddScore_, pending) << toInt(state);
    }
}

TEST_F(BaccaratModel, SeatsOnOneAddressAreGroupedAsPlayersComeAndGo) {
    join(0, "10.0.0.1");
    join(1, "10.0.0.2");
    join(2, "");
    join(4, "10.0.0.2");
    // Groups are numbered in seat order, and 0 means that the seat shares its address with nobody.
    // Seat 2's empty address belongs to no group.
    EXPECT_EQ(addressGroups(), (std::vector{1, 2, 0, 1, 2}));

    model.ChatOnOff_[0] = false;
    // Left as it is, the message names seat 0. Seat 3 then has its address to itself and drops to
    // 0, the other pair moves up to group 1, and the chat switch is on again for whoever sits
    // there next.
    SC_LEAVE_PLAYER left;
    model.LeavePlayer(left);
    EXPECT_EQ(addressGroups(), (std::vector{0, 1, 0, 0, 1}));
    EXPECT_EQ(model.GetSeatState(0), SEAT_STATE::NONE);
    EXPECT_TRUE(model.ChatOnOff_[0]);

    model.SyncTable(sync);
    EXPECT_EQ(addressGroups(), (std::vector{0, 0, 0, 0, 0}));
    EXPECT_EQ(model.GetSeatState(1), SEAT_STATE::NONE);
}

}  // namespace
}  // namespace zelk
