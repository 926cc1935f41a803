/*
 * Checks the slot machine's model without a network: replies are built by hand and pushed through
 * the play state, the totals and the grid layout, and the results are compared with worked
 * figures. A reply goes into the user first, the totals then read it from there, and the layout
 * turns the totals into a grid and a finish report; the fixtures keep that order. Wins arrive in
 * hundredths of a bet unit, ten of them make a point, and chips are that figure times the bet.
 * Generators are seeded, so the grids and counts repeat from run to run.
 */
#include <gmock/gmock.h>

#include <set>

#include "slots/model/result_layout.h"

namespace zelk::test {
namespace {

using namespace slots;

// Leaves Result_ at its default, which the totals accept, so a test for a refusal changes one
// field of the returned copy. The win is given before multiplication by the bet: 300 at a bet of 5
// becomes 1500 chips.
MyJSon_SpinRequest spinReply(int64_t win, N_SPIN_BONUS_RESULT_TYPE kind = N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL,
                             int64_t chips = 100000) {
    MyJSon_SpinRequest reply{.ReqType_ = N_SLOT_REQ_TYPE::SRT_SPIN};
    reply.Data_ = {.SlotKind_ = N_SLOT_KIND::SK_WILD_CAT,
                   .SpinBonusType_ = kind,
                   .BetAmount_ = 999,
                   .WinAmount_ = win,
                   .UserInfo_ = {.UserIndex_ = 3, .CurChip_ = chips},
                   .GameSeq_ = 41};
    return reply;
}

// One generated manager is shared by all callers in the process, so the tables are built once
// however many fixtures ask for them.
singleton_PointManager& tables() {
    static singleton_PointManager made;
    // The comma expression runs the generation for its effect and yields true. Because the
    // variable is a local static, this happens on the first call and not again; it stands after
    // the manager because it uses it.
    static const bool generated = (made.ReQuestMakeStmbolData(), true);
    (void)generated;
    return made;
}

// Fixes the bet at 5 units, the factor behind the chip figures in the tests that do not set their
// own.
struct Spin : testing::Test {
    Spin() { user.Update_BetTimes(5); }

    // The user must take the reply before the totals are updated, since UpdateSpinRequest is given
    // nothing and reads what the user holds. Its verdict is kept in accepted for tests that expect
    // a refusal.
    MainSlotCtrl& reply(const MyJSon_SpinRequest& spin) {
        user.UpdateSpinRQAll(spin);
        accepted = totals.UpdateSpinRequest();
        return totals;
    }

    // Declared before the totals, which are constructed from it; members are built in declaration
    // order.
    singletonUser user;
    MainSlotCtrl totals{user};
    bool accepted = false;
};

TEST_F(Spin, TheReplyBecomesTypesAndTotals) {
    struct Case {
        int64_t win;
        N_SPIN_BONUS_RESULT_TYPE kind;
        MYSLOT_RESULTTYPE type;
        int64_t points, chips, unpaid;
    };
    using K = N_SPIN_BONUS_RESULT_TYPE;
    using T = MYSLOT_RESULTTYPE;
    // A win of 19 would be one whole point, yet it gives no points and goes unpaid in full. 300
    // gives 30 points and 30 * 10 * 5 = 1500 chips. The pair 410 and 420 stands on both sides of
    // the 42 points from which a bonus reply is confirmed as a bonus.
    for (const Case& c :
         {Case{19, K::SSBRT_NORMAL, T::NORMAL, 0, 0, 19}, Case{300, K::SSBRT_NORMAL, T::NORMAL, 30, 1500, 0},
          Case{410, K::SSBRT_BONUS, T::NORMAL, 41, 2050, 0}, Case{420, K::SSBRT_BONUS, T::BONUSCONFIRM, 42, 2100, 0},
          Case{1500, K::SSBRT_JACKPOT_MINOR, T::JACKPOT, 150, 7500, 0}}) {
        reply(spinReply(c.win, c.kind));
        EXPECT_TRUE(accepted);
        EXPECT_EQ(totals.Get_SlotResultType(), c.type) << c.win;
        EXPECT_EQ(totals.Get_WinTotal10_Origin(), c.points) << c.win;
        EXPECT_EQ(totals.Get_WinTotal100_BetTimes(), c.chips) << c.win;
        // The unpaid column is compared for the row without points; in the other rows it plays no
        // part.
        if (c.points == 0) EXPECT_EQ(totals.Get_UnPaid_WinTotal100(), c.unpaid);
    }
    // The bonus under 42 points plays as an ordinary win.
    reply(spinReply(410, N_SPIN_BONUS_RESULT_TYPE::SSBRT_BONUS));
    EXPECT_TRUE(totals.Check_Need_ServerRequest());
    reply(spinReply(420, N_SPIN_BONUS_RESULT_TYPE::SSBRT_BONUS));
    EXPECT_FALSE(totals.Check_Need_ServerRequest());

    reply(spinReply(250000, N_SPIN_BONUS_RESULT_TYPE::SSBRT_JACKPOT_GRAND));
    EXPECT_EQ(totals.Get_JackPotResult(), MYSLOT_JACKPOTRESULT::GRAND);
    EXPECT_EQ(user.GetJPotPrize_100(), 250000);
    // The prize itself is kept without the bet, so a new bet shows in the multiplied figure: 15000
    // * 7 = 105000.
    user.Update_BetTimes(7);
    reply(spinReply(15000, N_SPIN_BONUS_RESULT_TYPE::SSBRT_JACKPOT_MAJOR));
    EXPECT_EQ(user.GetJPotPrize_100_WithBetTimes(), 105000);
}

TEST_F(Spin, TheClientsBetWinsAndTheUnplacedPointsGoUnpaid) {
    reply(spinReply(3455));
    EXPECT_EQ(user.Get_TotlaBetTimes(), 5);  // not the reply's 999
    EXPECT_EQ(user.Get_GameSeq(), 41);
    // The argument is the number of points that found no place on the grid. 3455 holds 345 points;
    // one is left over, so 344 * 10 = 3440 is paid, and the unpaid 15 is that point's 10 plus the
    // remainder of 5.
    ASSERT_TRUE(totals.UpdateFinal_100BetTimes_And_Extra100(1));
    EXPECT_EQ(totals.Get_Paid_WinTotal100(), 3440);
    EXPECT_EQ(totals.Get_UnPaid_WinTotal100(), 15);
    EXPECT_EQ(totals.Get_WinTotal100_BetTimes(), 3440 * 5);
    // A plan worth more than the server's win turns the spin normal and changes nothing else.
    reply(spinReply(420, N_SPIN_BONUS_RESULT_TYPE::SSBRT_BONUS));
    // A negative rest stands for a plan that exceeds the win. The call reports failure, and the
    // type falls from BONUSCONFIRM to NORMAL so that the spin can be laid out again.
    EXPECT_FALSE(totals.UpdateFinal_100BetTimes_And_Extra100(-1));
    EXPECT_EQ(totals.Get_SlotResultType(), MYSLOT_RESULTTYPE::NORMAL);
}

TEST_F(Spin, ARefusedSpinKeepsTheBalanceAndShowsNoWin) {
    // An accepted win comes first, so that the refusals below have a balance to keep and old
    // totals to clear.
    reply(spinReply(3000, N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 50000));
    ASSERT_TRUE(accepted);
    // The refused replies carry a win of 999 and a balance of 1, values that would show up at once
    // if a part of them were applied.
    MyJSon_SpinRequest failed = spinReply(999, N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 1);
    failed.Result_ = N_SLOT_REQ_RESULT::SSR_FAILED_MONEY_UNDER;
    MyJSon_SpinRequest otherType = spinReply(999, N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 1);
    otherType.ReqType_ = N_SLOT_REQ_TYPE::SRT_USERINFO;
    MyJSon_SpinRequest otherKind = spinReply(999, N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 1);
    otherKind.Data_.SlotKind_ = N_SLOT_KIND::SK_JINGLE;
    for (const auto& refused : {failed, otherType, otherKind}) {
        reply(refused);
        EXPECT_FALSE(accepted);
        // A refusal still counts as an answer received, otherwise the machine would go on waiting
        // for one.
        EXPECT_TRUE(user.ReceivedRequest());
        EXPECT_EQ(user.Get_CurChip(), 50000);
        EXPECT_EQ(totals.Get_WinTotal10_Origin(), 0);
        EXPECT_EQ(totals.Get_WinTotal100_BetTimes(), 0);
        EXPECT_EQ(totals.Get_Paid_WinTotal100(), 0);
    }
}

TEST(PlayState, BalanceBetAndFinishRules) {
    singletonUser user;
    user.Update_BetTimes(30);
    // One bet unit costs 100 chips, so a bet of 30 needs 3000: 2999 is one short and 3000 is just
    // enough.
    user.Update_CurChip(2999);
    EXPECT_FALSE(user.Check_EnoughChip());
    user.Update_CurChip(3000);
    EXPECT_TRUE(user.Check_EnoughChip());
    // The conversion cuts toward zero on both sides: 19 gives 1, and -15 gives -1 rather than -2.
    EXPECT_EQ(user.bet100_to_bet10(19), 1);
    EXPECT_EQ(user.bet100_to_bet10(-15), -1);
    EXPECT_EQ(user.bet10_to_betOneHundred(30), 300);
    EXPECT_EQ(user.GetRefValueArry(6), -1);
    EXPECT_EQ(user.GetRefValueArry(3), 5);
    EXPECT_EQ(user.GetReelUpRef(20), 0);
    EXPECT_EQ(user.GetStartPosY(), 484);

    // A refused user info leaves the service unreached.
    user.UpdateUserInfoAll({.Result_ = N_SLOT_REQ_RESULT::SSR_FAILED_NO_PW, .Data_ = {7, 99}}, false);
    EXPECT_FALSE(user.IsServerAccess());
    EXPECT_EQ(user.Get_CurChip(), 3000);
    // With false as the second argument the info is a plain balance query, so its balance is taken
    // at once and the display jumps to it instead of counting up.
    user.UpdateUserInfoAll({.Data_ = {7, 5000}}, false);
    EXPECT_TRUE(user.IsServerAccess());
    EXPECT_EQ(user.Get_CurChip(), 5000);
    EXPECT_EQ(user.updateCurchip_display(), Constants::CurChipState_InstantChange);

    // After a normal game without a win the finish's balance is not taken.
    user.UpdateSpinRQAll(spinReply(0, N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 2000));
    // True marks the info as the reply to a finish, which goes by the result of the spin before
    // it. Here 9999 is dropped and the 2000 from the spin's own reply stays.
    user.UpdateUserInfoAll({.Data_ = {7, 9999}}, true);
    EXPECT_EQ(user.Get_CurChip(), 2000);
    EXPECT_EQ(user.updateCurchip_display(), Constants::CurChipState_None);
    // A win takes it, unless it is not positive or the reply is refused.
    user.UpdateSpinRQAll(spinReply(300, N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 2000));
    user.UpdateUserInfoAll({.Data_ = {7, 0}}, true);
    EXPECT_EQ(user.Get_CurChip(), 2000);
    user.UpdateUserInfoAll({.Result_ = N_SLOT_REQ_RESULT::SSR_FAILED_UNKNOWN, .Data_ = {7, 1}}, true);
    EXPECT_EQ(user.Get_CurChip(), 2000);
    // Even the refused finish ends the wait, though its balance of 1 was not taken.
    EXPECT_TRUE(user.ReceivedRequest());
    user.UpdateUserInfoAll({.Data_ = {7, 11000}}, true);
    EXPECT_EQ(user.Get_CurChip(), 11000);
    EXPECT_EQ(user.updateCurchip_display(), Constants::CurChipState_InCreasingChange);
    // After a jackpot a balance below one bet is held back.
    user.UpdateSpinRQAll(spinReply(1500, N_SPIN_BONUS_RESULT_TYPE::SSBRT_JACKPOT_MINOR, 2000));
    // At a bet of 30 one spin costs 3000, so 2999 falls just below it. The balance stays at 2000
    // and the received figure is kept apart, with a display state of its own.
    user.UpdateUserInfoAll({.Data_ = {7, 2999}}, true);
    EXPECT_EQ(user.Get_CurChip(), 2000);
    EXPECT_EQ(user.receivedWrongChip(), 2999);
    EXPECT_EQ(user.updateCurchip_display(), Constants::CurChipState_Wrong);
}

TEST(PlayState, AutoSpinsAndBags) {
    GameMainData_AutoPlay autoPlay;
    autoPlay.init();
    EXPECT_EQ(autoPlay.Get_Temp_AutoSpinCount(), 100);
    EXPECT_TRUE(autoPlay.Get_TurboSpinState());
    autoPlay.Set_AutoSpinCount(1);
    EXPECT_EQ(autoPlay.LessAutoSpinCount(), 0);
    // The count stops at zero, so a further call does not take it below.
    EXPECT_EQ(autoPlay.LessAutoSpinCount(), 0);
    EXPECT_EQ(autoPlay.Get_AutoSpinCount(), 0);

    std::mt19937 random(3);
    STR_BYTERandomArray bag;
    const std::vector<uint8_t> source{1, 2, 3, 4};
    // Asking for five values from a source of four leaves nothing usable, and each draw then
    // answers 0, a value the source does not hold.
    bag.Locate(5, &source, random);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(bag.GetCurrentIndex(random), 0);
    bag.Locate(4, &source, random);
    for (int pass = 0; pass < 3; ++pass) {
        // A multiset keeps repeats, so a value drawn twice within a pass of four cannot hide a
        // missing one. Three passes show that the bag refills itself after it runs empty.
        std::multiset<uint8_t> seen;
        for (int i = 0; i < 4; ++i) seen.insert(bag.GetCurrentIndex(random));
        EXPECT_EQ(seen, (std::multiset<uint8_t>{1, 2, 3, 4}));
    }
}

// Adds the grid to the reply and totals. The base is constructed first, so the user that the
// layout is given already exists. The expected tease counts depend on this seed.
struct Layout : Spin {
    Layout() { layout.seed(5); }

    // ControlSharePoint places the points, and Confirm_ControlSharePoint then settles the totals
    // and builds the report, so the two cannot change places. The verdict in accepted is not
    // looked at here.
    std::optional<SpinFinish> play(const MyJSon_SpinRequest& spin) {
        reply(spin);
        layout.ControlSharePoint(totals);
        return layout.Confirm_ControlSharePoint(totals);
    }

    ResultLayout layout{user, tables()};
};

TEST_F(Layout, ANoWinGridShowsNoLineAndTeasesByTheBag) {
    int teased = 0;
    int doubleTeased = 0;
    for (int spin = 0; spin < 100; ++spin) {
        const auto finish = play(spinReply(19));
        ASSERT_TRUE(finish);
        EXPECT_EQ(finish->paid, 0);
        // The 19 does not appear as unpaid in the report, although the totals count it as such.
        EXPECT_EQ(finish->unpaid, 0);
        // One letter for the kind of game, then one for each of the 5 * 4 cells.
        ASSERT_EQ(finish->screenData.size(), 21u);
        EXPECT_EQ(finish->screenData[0], 'N');
        layout.FORWIN_SetResultDisPlay();
        EXPECT_EQ(layout.winLines().count, 0);
        const SlotGrid& grid = layout.grid();
        const int bonuses = grid.count(Constants::Symbol_Bonus);
        // The comparisons add 0 or 1, so a spin with two bonus symbols counts in both figures.
        teased += bonuses > 0;
        doubleTeased += bonuses == 2;
        // The first two reels share no line symbol.
        for (int row = 0; row < 4; ++row) {
            const int symbol = grid.at(0, row).symbol;
            // Symbols from the wild upward are left out, because the rule is about line symbols
            // alone.
            if (symbol < Constants::Symbol_Wild) EXPECT_FALSE(grid.reelHas(1, symbol));
        }
        EXPECT_EQ(user.GetBonusExistOnFirstReel(), grid.reelHas(0, Constants::Symbol_Bonus) ? 2 : 0);
    }
    // These are exact counts for 100 spins, not averages: 35 spins show a bonus symbol and 8 of
    // those show two. A change in how or how often the layout draws can move them.
    EXPECT_EQ(teased, 35);
    EXPECT_EQ(doubleTeased, 8);
}

TEST_F(Layout, AWinShowsLinesWorthWhatItPays) {
    const auto finish = play(spinReply(300));
    ASSERT_TRUE(finish);
    EXPECT_EQ(layout.winLines().totalpoint, 30);
    EXPECT_EQ(layout.winMoney(), 1500);
    EXPECT_EQ(finish->paid, 300);
    EXPECT_EQ(finish->unpaid, 0);
    // The report carries the bet in units as the player set it, 5, not in chips.
    EXPECT_EQ(finish->betAmount, 5);
    EXPECT_EQ(finish->gameSeq, 41);
    // The letters stop at k, so an empty cell (x) or a number past the symbols (z) would fail the
    // match.
    EXPECT_THAT(finish->screenData, testing::MatchesRegex("N[a-k]{20}"));
    for (int row = 0; row < 4; ++row) EXPECT_NE(layout.grid().at(0, row).symbol, Constants::Symbol_Wild);
    EXPECT_EQ(layout.winKind(), 1);
    for (const auto [win, kind] : {std::pair{2000, 10}, {5000, 20}, {10000, 30}}) {
        play(spinReply(win));
        EXPECT_EQ(layout.winKind(), kind);
        // Compared with the paid amount and not with the win, since a few points may find no place
        // and go unpaid.
        EXPECT_EQ(layout.winLines().totalpoint * 10, totals.Get_Paid_WinTotal100());
    }
}

// Every win of every class, big ones too, shows lines worth exactly what the finish pays, and the grid holds no other
// run that a player would read as a win.
TEST_F(Layout, OverEveryWinTheLinesShownAreWhatIsPaid) {
    std::mt19937 random(19);
    for (int spin = 0; spin < 3000; ++spin) {
        // The first 1499 spins walk through 2 to 1500 points one by one, and the rest draw from
        // the same range at random, so each total in it is met at least once.
        const int points = spin < 1499 ? spin + 2 : std::uniform_int_distribution<int>(2, 1500)(random);
        // Adds a remainder below one point: 37 points become a win of 377, of which the last 7 can
        // never be shown on a line and must come back as unpaid.
        const auto finish = play(spinReply(points * 10 + points % 10));
        ASSERT_TRUE(finish);
        const int shownPoints = layout.winLines().totalpoint;
        ASSERT_EQ(shownPoints * 10, finish->paid) << points;
        ASSERT_EQ(finish->paid + finish->unpaid, points * 10 + points % 10) << points;
        ASSERT_EQ(layout.winKind(), winClass(shownPoints)) << points;
        ASSERT_EQ(layout.winMoney(), finish->paid * 5) << points;
        // Read again from the symbols alone, as the eye does: a run that the list leaves out pays nothing.
        const SlotGrid shown = layout.grid();
        SlotGrid bare = shown;
        // Marks each cell as winning, so that no mark left by the layout can keep a run out of the
        // second reading.
        for (auto& cell : bare.cells) cell.byte_state = kCellWinning;
        layout.grid() = bare;
        layout.FORWIN_SetResultDisPlay();
        EXPECT_EQ(layout.winLines().totalpoint, shownPoints) << points << " " << layout.GetReelResult_toBox_InString();
        // Puts the marked grid back and rebuilds its lines, so the next spin starts from the state
        // that the layout itself produced.
        layout.grid() = shown;
        layout.FORWIN_SetResultDisPlay();
    }
}

TEST_F(Layout, AJackpotPaysItsPrizeAndANothingPlacedWinGoesUnpaid) {
    // The minor prize is fixed at 1500, so the extra 10 goes unpaid instead of raising it. In
    // chips the prize is 1500 * 5 = 7500.
    const auto jackpot = play(spinReply(1510, N_SPIN_BONUS_RESULT_TYPE::SSBRT_JACKPOT_MINOR));
    ASSERT_TRUE(jackpot);
    EXPECT_EQ(jackpot->paid, 1500);
    EXPECT_EQ(jackpot->unpaid, 10);
    EXPECT_EQ(jackpot->screenData, layout.jackpot().GetResult_InString());
    // The text ends with the number of the pot opened last, which holds the won prize; MINOR is 0.
    EXPECT_EQ(jackpot->screenData.back(), '0');
    EXPECT_EQ(layout.jackpotPrizeChips(), 7500);

    // No tables are generated for this manager, so the layout built on it finds no grid for a win.
    singleton_PointManager empty;
    ResultLayout bare(user, empty);
    // Sends a placed win through the shared user and totals first, so that leftovers from it would
    // show in the figures below.
    play(spinReply(3000));
    reply(spinReply(3070));
    bare.ControlSharePoint(totals);
    const auto finish = bare.Confirm_ControlSharePoint(totals);
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->paid, 0);
    // With nothing placed the whole win is unpaid, including the 70 that makes up seven points.
    EXPECT_EQ(finish->unpaid, 3070);
    EXPECT_EQ(bare.winKind(), 0);
    EXPECT_EQ(bare.winMoney(), 0);
}

TEST(JackpotPick, TheWonPrizeComesUpThreeTimesAndLast) {
    using enum MYSLOT_JACKPOTRESULT;
    std::mt19937 random(11);
    std::set<int> counts;
    for (int round = 0; round < 300; ++round) {
        for (const MYSLOT_JACKPOTRESULT won : {MINOR, MAJOR, GRAND}) {
            JackpotPick pick;
            pick.SetResult(won, 1, random);
            const int n = pick.howManyOpen();
            ASSERT_GE(n, 4);
            ASSERT_LE(n, 6);
            counts.insert(n);
            std::array<int, 3> shown{};
            for (int k = 0; k < n; ++k) ++shown[static_cast<int>(pick.opening(k))];
            EXPECT_EQ(shown[static_cast<int>(won)], 3);
            EXPECT_EQ(pick.opening(n - 1), won);
            // No other prize may come up three times, or the player would see two prizes won.
            for (int prize = 0; prize < 3; ++prize) EXPECT_LE(shown[prize], prize == static_cast<int>(won) ? 3 : 2);
            // Four pots are three of the won prize and one other, for example counts of 3, 1 and
            // 0, so exactly one prize stays unseen.
            if (n == 4) EXPECT_EQ(std::ranges::count(shown, 0), 1);
        }
    }
    // Each possible number of pots must have turned up over the rounds, which a fixed number would
    // not pass.
    EXPECT_EQ(counts, (std::set<int>{4, 5, 6}));
}

TEST(JackpotPick, PotsOpenOnceAndOnlyAsManyAsAllowed) {
    std::mt19937 random(3);
    JackpotPick pick;
    pick.SetResult(MYSLOT_JACKPOTRESULT::GRAND, 0, random);
    const int n = pick.howManyOpen();
    // Built alongside the clicks in the order of opening, to be compared with the pick's own text
    // at the end.
    std::string reported = "J";
    // A name that is no number opens pot 0.
    ASSERT_EQ(pick.MeatPotClick("pot"), pick.opening(0));
    reported += static_cast<char>('0' + static_cast<int>(pick.revealed(0)));
    // Pot 0 is open already and 9 lies past the last pot, 8. Neither click gives a prize or uses
    // up an opening.
    EXPECT_FALSE(pick.MeatPotClick("0"));
    EXPECT_FALSE(pick.MeatPotClick("9"));
    EXPECT_EQ(pick.openedCount(), 1);
    // Pots are clicked from the far end to show that prizes follow the order of clicks and not the
    // pot's number.
    for (int pot = 8; pick.openedCount() < n; --pot) {
        const auto prize = pick.MeatPotClick(std::to_string(pot));
        ASSERT_TRUE(prize);
        EXPECT_EQ(*prize, pick.opening(pick.openedCount() - 1));
        reported += static_cast<char>('0' + static_cast<int>(*prize));
    }
    EXPECT_TRUE(pick.allOpened());
    // With six openings at most the loop gets from pot 8 down to pot 4, so pot 1 is still closed
    // and is refused only because the openings are used up.
    EXPECT_FALSE(pick.MeatPotClick("1"));
    EXPECT_FALSE(pick.opened(1));
    EXPECT_EQ(pick.GetResult_InString(), reported);
    EXPECT_EQ(reported.back(), '2');
}

TEST_F(Layout, AGrandJackpotAtFourUnitsPaysAMillion) {
    user.Update_BetTimes(4);
    const auto finish = play(spinReply(250000, N_SPIN_BONUS_RESULT_TYPE::SSBRT_JACKPOT_GRAND));
    ASSERT_TRUE(finish);
    // The report leaves the bet out; the chips include it: 250000 * 4 = 1000000.
    EXPECT_EQ(finish->paid, 250000);
    EXPECT_EQ(finish->unpaid, 0);
    EXPECT_EQ(layout.jackpotPrizeChips(), 1000000);
    EXPECT_EQ(layout.jackpot().result(), MYSLOT_JACKPOTRESULT::GRAND);
}

TEST_F(Layout, ABonusPlansItsFreeSpinsWhole) {
    BonusControl& bonus = layout.bonus();
    bonus.seed(8);
    // Zero points or one cannot make a winning spin, so the amount comes back as the rest and the
    // plan is the basic eight losing spins.
    for (const int64_t P : {0, 1}) {
        EXPECT_EQ(bonus.SetWinTimes(P, layout), P);
        EXPECT_EQ(bonus.plan().Wtimes, 0);
        EXPECT_EQ(bonus.GetGOrderTotal(), 8);
        for (int spin = 0; spin < 8; ++spin) EXPECT_EQ(bonus.order(spin).state, 2);
        int bonusSymbols = 0;
        for (int spin = 0; spin < 8; ++spin)
            bonusSymbols += static_cast<int>(std::ranges::count(bonus.order(spin).Box.bfill, 10));
        EXPECT_EQ(bonusSymbols, 0);
    }
    EXPECT_EQ(bonus.SetWinTimes(2, layout), 0);
    EXPECT_EQ(bonus.plan().Wtimes, 1);
    // The ninth spin comes from the formula tested below: 8 + 40 * 1 / 30 + 2 * (7 * 1 / 30) = 8 +
    // 1 + 0.
    EXPECT_EQ(bonus.GetGOrderTotal(), 9);

    for (const int64_t P : {60, 400, 1500, 5000}) {
        const int64_t rest = bonus.SetWinTimes(P, layout);
        const int T = bonus.GetGOrderTotal();
        const int W = bonus.plan().Wtimes;
        // The divisions are whole-number ones and their order matters. With Wtimes at 15 the sum
        // is 8 + 20 + 2 * 3 = 34.
        EXPECT_EQ(T, 8 + 40 * W / 30 + 2 * (7 * W / 30)) << P;
        int64_t planned = 0;
        int lastWilds = -1;
        int extraSymbols = 0;
        for (int spin = 0; spin < T; ++spin) {
            const STR_BonusGame& game = bonus.order(spin);
            planned += game.point;
            if (game.state == 1) {
                // The wilds may stay or grow from one winning spin to the next, but not shrink.
                // Losing spins are skipped in this comparison.
                EXPECT_GE(game.Rwild, lastWilds) << P;
                lastWilds = game.Rwild;
            }
            // A winning box stores symbols three higher than a losing one, so the bonus symbol is
            // 13 in the first and 10 in the second.
            const int added = static_cast<int>(std::ranges::count_if(
                game.Box.bfill, [&](uint8_t code) { return game.state == 1 ? code == 13 : code == 10; }));
            // An extra bonus symbol on the last spin would promise a further spin that the plan
            // does not have.
            if (spin == T - 1) EXPECT_EQ(added, 0) << P;
            extraSymbols += added;
        }
        // What the spins carry and what is handed back make up the whole amount, so no point gets
        // lost in the split.
        EXPECT_EQ(planned + rest, P);
        EXPECT_LE(extraSymbols, T - 8);
        const std::string text = bonus.GetResult_InString();
        // Compares the head alone, since the tail is cut from the text itself. The length is
        // checked next: 34 spins give 1 + 2 + 680 = 683 characters.
        EXPECT_EQ(text, "B" + std::to_string(T) + text.substr(1 + std::to_string(T).size()));
        EXPECT_EQ(text.size(), 1 + std::to_string(T).size() + 20u * T);
    }
}

// What the symbols of a grid pay on the 50 lines, whatever the cells are marked as.
int linePay(const SlotGrid& grid) {
    Str_PointBox box;
    for (int cell = 0; cell < kCells; ++cell) {
        const int symbol = grid.cells[cell].symbol;
        // Box codes for line symbols start at 3, so symbol 0 becomes 3. Bonus symbols and empty
        // cells are not copied and keep the box's default.
        if (symbol >= 0 && symbol < Constants::Symbol_Wild) box.bfill[cell] = static_cast<uint8_t>(symbol + 3);
        if (symbol == Constants::Symbol_Wild) box.bfill[cell] = 12;
    }
    return tables().evaluate(box).points;
}

SlotGrid gridOf(const Str_PointBox& box) {
    SlotGrid grid;
    // Copies the codes unchanged, which fits the box of a losing free spin. A winning box holds
    // codes three higher and would be read as the wrong symbols.
    for (int cell = 0; cell < kCells; ++cell) grid.cells[cell].symbol = box.bfill[cell];
    return grid;
}

TEST_F(Layout, TheMostWinningFreeSpinsMakeThirtyFourAndTheirDoubleBonusesComeEarlyOnLosingSpins) {
    BonusControl& bonus = layout.bonus();
    bonus.seed(2);
    int mostSeen = 0;
    // Plans vary, so up to 80 are drawn until three have the wanted Wtimes; the others are
    // skipped.
    for (int plan = 0; plan < 80 && mostSeen < 3; ++plan) {
        bonus.SetWinTimes(5000, layout);
        if (bonus.plan().Wtimes != 15) continue;
        ++mostSeen;
        EXPECT_EQ(bonus.plan().addBonus_1, 20);
        EXPECT_EQ(bonus.plan().addBonus_2, 3);
        ASSERT_EQ(bonus.GetGOrderTotal(), 34);
        int doubles = 0;
        for (int spin = 0; spin < 34; ++spin) {
            const STR_BonusGame& freeSpin = bonus.order(spin);
            if (freeSpin.state != 2 || std::ranges::count(freeSpin.Box.bfill, 10) < 2) continue;
            ++doubles;
            // Spins count from 0 to 33, so a double on spin 26 still has seven spins after it.
            EXPECT_LE(spin, 26);
        }
        EXPECT_EQ(doubles, 3);
    }
    // Fails when too few such plans turned up, so the checks above cannot pass by never running.
    EXPECT_EQ(mostSeen, 3);
}

TEST_F(Layout, WildsOnALosingGridMakeNoLine) {
    for (int round = 0; round < 50; ++round) {
        for (const int count : {0, 3, 6, 12}) {
            layout.SetNoWinResult(true);
            // Odd rounds place bonus symbols before the wilds, with 1 and 3 in turn, so the wilds
            // must also find room on a grid that is partly taken.
            if (round % 2) layout.SetBonusInReel_ForNoWin(round % 4 == 1 ? 1 : 3);
            layout.SetBonusEvent_WildForNoWin(count);
            EXPECT_EQ(layout.grid().count(Constants::Symbol_Wild), count) << count;
            EXPECT_EQ(linePay(layout.grid()), 0) << count;
            for (int row = 0; row < 4; ++row) EXPECT_NE(layout.grid().at(0, row).symbol, Constants::Symbol_Wild);
        }
    }
}

TEST_F(Layout, TheFreeSpinsLosingGridsCarryTheWildsBeforeThemAndTheTriggerShowsThreeBonusSymbols) {
    int afterWilds = 0;
    for (int game = 0; game < 40; ++game) {
        // Wins run from 420, the smallest that is confirmed as a bonus, to 420 + 90 * 39 = 3930.
        const auto finish = play(spinReply(420 + 90 * game, N_SPIN_BONUS_RESULT_TYPE::SSBRT_BONUS));
        ASSERT_TRUE(finish);
        ASSERT_EQ(totals.Get_SlotResultType(), MYSLOT_RESULTTYPE::BONUSCONFIRM);
        // The trigger: one bonus symbol on each of reels 0, 2 and 4, and nothing paid.
        for (int reel = 0; reel < kReels; ++reel) {
            int bonuses = 0;
            for (int row = 0; row < kRows; ++row)
                bonuses += layout.grid().at(reel, row).symbol == Constants::Symbol_Bonus;
            EXPECT_EQ(bonuses, reel % 2 == 0 ? 1 : 0) << game;
        }
        EXPECT_EQ(linePay(layout.grid()), 0) << game;

        const BonusControl& bonus = layout.bonus();
        int lastWinWilds = 0;
        int firstLosingWilds = -1;
        for (int spin = 0; spin < bonus.GetGOrderTotal(); ++spin) {
            const STR_BonusGame& freeSpin = bonus.order(spin);
            if (freeSpin.point > 1) {
                // Remembers the wilds of the latest winning spin, which the losing spins after it
                // are measured against.
                lastWinWilds = ResultLayout::SetBounsEvent_GetWildCount_FromWin(freeSpin.Box);
                continue;
            }
            const int wilds = ResultLayout::SetBounsEvent_GetWildCount_FromNoWin(freeSpin.Box);
            EXPECT_EQ(linePay(gridOf(freeSpin.Box)), 0) << game << " " << spin;
            if (lastWinWilds > 0) {
                // The wilds stay on and move to new places; none comes or goes.
                EXPECT_EQ(wilds, lastWinWilds) << game << " " << spin;
                ++afterWilds;
            } else if (firstLosingWilds > 0) {
                // Before the first winning spin there is nothing to carry on, so the losing spins
                // are held to the count of the first of them that showed wilds.
                EXPECT_EQ(wilds, firstLosingWilds) << game << " " << spin;
            } else {
                firstLosingWilds = wilds;
            }
        }
    }
    // Makes sure that losing spins after a win with wilds did occur, as the comparison would
    // otherwise prove nothing.
    EXPECT_GT(afterWilds, 0);
}

TEST_F(Layout, AFreeSpinPutsNoMoreThanTwelveWildsOnTheGrid) {
    // All of reel 0 wins with the lion, so every winning cell after it would become a wild; twelve stand already.
    Str_PointBox box;
    for (int row = 0; row < kRows; ++row) {
        box.bfill[cellIndex(0, row)] = 11;
        for (int reel = 1; reel < 4; ++reel) box.bfill[cellIndex(reel, row)] = 12;
        box.bfill[cellIndex(4, row)] = 11;
    }
    layout.FORWIN_BoxtoReel(box);
    // The thousands of the result hold the number of wilds. Twelve stand on reels 1 to 3, and reel
    // 4 keeps its lions.
    EXPECT_EQ(layout.SetRestFillUpAndWild_ForBonusEvent() / 1000, 12);
    for (int row = 0; row < kRows; ++row) EXPECT_EQ(layout.grid().at(4, row).symbol, Constants::Symbol_Lion);
    // The box is laid again because the call before has already worked on the grid. The fill for a
    // paid spin has no such limit: reel 4 turns wild too, 12 + 4 = 16.
    layout.FORWIN_BoxtoReel(box);
    EXPECT_EQ(layout.FORWIN_FillUpAndSetWild() / 1000, 16);
}

TEST(ResultText, LettersForSymbolsAndTheirEdges) {
    EXPECT_EQ(symbolLetter(0), 'a');
    EXPECT_EQ(symbolLetter(10), 'k');
    EXPECT_EQ(symbolLetter(-1), 'x');
    EXPECT_EQ(symbolLetter(11), 'z');
    std::array<int, 9> pool{0, 1, 2, 3, 4, 5, 6, 7, 8};
    // Looks for the value 2 among the first nine entries and swaps it with the last of them, so 2
    // and 8 change places.
    EXPECT_TRUE(ResultLayout::ReArrangeArray(pool, 2, 9));
    EXPECT_EQ(pool[8], 2);
    EXPECT_EQ(pool[2], 8);
    // The 2 now sits at index 8, outside the first eight entries, so it is not found.
    EXPECT_FALSE(ResultLayout::ReArrangeArray(pool, 2, 8));
}

}  // namespace
}  // namespace zelk::test
