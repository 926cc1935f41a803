/*
 * Plays games through the table's requests and reads the outcome from its reports: the deal, a win
 * by four cards of one month, going on or stopping, payment, drawn games and time limits. Many
 * tests arrange a position, send one play and answer the question it raises, while those about the
 * deal start from a stacked shoe. Time moves only through wait, and after a deal or a result the
 * table holds until the end of the animation is reported. Since arrange clears the reports, counts
 * and orders cover what came after it.
 */
#include "table_fixture.h"

namespace zelk::gostop_test {
namespace {

using enum GOSTOP_TABLE_STATUS;
using Message = GOSTOP_MSG_S2C;
using Messages = std::vector<Message>;
using Chips = PerGoStopSeat<int64_t>;

const Ids kFloor{4, 8, 12, 16, 20, 24, 28, 32};
// Together with kFloor and kHand1 this is a deal without bonus cards and without four cards of one
// month in one place, so play begins with no special step.
const Ids kHand0{1, 5, 9, 13, 17, 21, 25, 29, 33, 37};
const Ids kHand1{2, 6, 10, 14, 18, 22, 26, 30, 34, 38};
const Ids kRainHand{45, 46, 47, 48, 1, 5, 9, 13, 17, 21};
const Ids kPaulowniaHand{41, 42, 43, 44, 2, 6, 10, 14, 18, 22};

// Red and grass ribbons: eight points, and no bak against anybody.
const Ids kRibbons{2, 6, 10, 14, 18, 26};

// Seat 0 plays 21 and turns 25, takes nothing, and is left with the score of this pile and one card.
void reachScore(Table& table, const Ids& pile, const Ids& otherPile = {}) {
    // Months 6 and 7 meet an empty floor, so the score of the pile stays as given. 45 remains in
    // the hand because a win with the last card skips the question. An empty otherPile also
    // replaces the junk that a Position has by default.
    table.arrange({.hand = {21, 45}, .deck = {25, 37, 46}, .otherPile = otherPile, .pile = pile});
    table.play({21});
}

SC_GOSTOP_GAME_RESULT stop(Table& table) {
    table.engine.DO_Choose_GoStop(0, {.Choose_ = GOSTOP_RESULT::STOP});
    return table.last<SC_GOSTOP_GAME_RESULT>();
}

TEST(GoStopTable, DealsAndGivesFloorBonusCardsToTheFirstPlayer) {
    Table table;
    table.engine.FirstUserIndex_ = 1;
    // 49 on the floor is replaced by 51, which is a bonus card too and is replaced by 8. The floor
    // therefore ends up as kFloor, and both bonus cards go to seat 1.
    table.deal({32, 49, 12, 16, 20, 24, 28, 4}, kHand0, kHand1, {51, 8});
    const auto deal = table.last<SC_GOSTOP_START_GAME>();
    EXPECT_EQ(ids(deal.BoardCards_), kFloor);
    EXPECT_EQ(ids(deal.BonusCards_), (Ids{49, 51}));
    EXPECT_EQ(ids(deal.MyHandCard_), kHand0);
    EXPECT_EQ(ids(table.robot().Cards_Got_), (Ids{49, 51}));
    EXPECT_EQ(table.last<SC_GOSTOP_AUTO_PLAY_STATUS>().SeatIndex_, 1);

    table.wait(60);
    EXPECT_EQ(table.engine.TableStatus_, FIRST_CARD_DRAW) << "the robot waits for the table to show the deal";
    table.finishAnimation();
    EXPECT_EQ(table.last<SC_GOSTOP_ASK_DRAW_CARD>().SeatIndex_, 1);
}

TEST(GoStopTable, TheLocalPlayerMaySitInSeatOne) {
    Table table;
    table.engine.setLocalSeat(1);
    table.deal(kFloor, kHand0, kHand1);
    EXPECT_EQ(ids(table.last<SC_GOSTOP_START_GAME>().MyHandCard_), kHand1);
    EXPECT_EQ(table.last<SC_GOSTOP_START_GAME>().FirstActionIndex_, 1);
    EXPECT_EQ(table.last<SC_GOSTOP_AUTO_PLAY_STATUS>().SeatIndex_, 0);
}

TEST(GoStopTable, PlayBeginsAfterASlowDealToAFirstPlayerOnAutoPlay) {
    Table table;
    table.deal(kFloor, kHand0, kHand1);
    table.engine.DO_Choose_AutoPlay(0, {.Status_ = 1});
    // The wait comes before the end of the animation, so time spent on showing the deal must not
    // keep play from beginning.
    table.wait(8);
    table.finishAnimation();
    EXPECT_EQ(table.engine.TableStatus_, GAMING);
}

TEST(GoStopTable, CancelsAStartWithASeatEmpty) {
    Table table;
    table.engine.Seats_[1].LeaveSeat();
    table.engine.DO_StartGame();
    EXPECT_EQ(table.order(), Messages{Message::CANCEL_GAME});
}

TEST(GoStopTable, AChongtongWinsSevenPoints) {
    struct Case {
        const char* name;
        Ids floor, hand0, hand1;
        int winner;
        Ids shown;
    };
    const std::vector<Case> cases{
        {"floor", {41, 42, 43, 44, 4, 8, 12, 16}, kHand0, kHand1, 0, {41, 42, 43, 44}},
        {"both hands", kFloor, kRainHand, kPaulowniaHand, 0, {45, 46, 47, 48}},
        {"the robot's hand", kFloor, kHand0, kPaulowniaHand, 1, {41, 42, 43, 44}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Table table;
        table.deal(each.floor, each.hand0, each.hand1);
        table.finishAnimation();
        table.wait(5);
        EXPECT_EQ(ids(table.last<SC_GOSTOP_RST_CHOOSE_CHONGTONG>().Card_), each.shown);
        const auto result = table.last<SC_GOSTOP_GAME_RESULT>();
        EXPECT_EQ(result.GameResult_, GOSTOP_GAME_RESULT::CHONGTONG_WIN);
        EXPECT_EQ(result.WinChip_.at(each.winner), 700);

        table.finishAnimation();
        EXPECT_EQ(table.engine.TableStatus_, WAIT_GAME);
        // After the result has been shown the next game starts without a request, and the winner
        // leads it, even when that is the robot.
        table.wait(3);
        EXPECT_EQ(table.count<SC_GOSTOP_START_GAME>(), 2);
        EXPECT_EQ(table.last<SC_GOSTOP_START_GAME>().FirstActionIndex_, each.winner);
    }
}

TEST(GoStopTable, PlayingOnWithAChongtongLeavesTheLeadWhereItWas) {
    Table table;
    table.engine.FirstUserIndex_ = 1;
    table.deal(kFloor, kRainHand, kHand1);
    table.finishAnimation();
    EXPECT_EQ(ids(table.last<SC_GOSTOP_ASK_CHOOSE_CHONGTONG>().Card_), (Ids{45, 46, 47, 48}));
    // Turning the win down puts the game back on its normal course: seat 1 was to lead and still
    // does, although seat 0 held the four cards.
    table.engine.DO_Choose_ChongTong(0, {.Option_ = GOSTOP_CHONGTONG_CHOOSE::GO});
    EXPECT_EQ(table.last<SC_GOSTOP_ASK_DRAW_CARD>().SeatIndex_, 1);
}

TEST(GoStopTable, AfterAGoTheSeatMustScoreMoreToStop) {
    Table table;
    reachScore(table, kRibbons);
    EXPECT_EQ(table.last<SC_GOSTOP_ASK_CHOOSE_GO_STOP>().CanGetChip_, 800);
    // 22 becomes the last card, to be taken together with the 21 that reachScore left on the
    // floor. The robot has no cards, so it needs empty turns to pass the turn back.
    table.me().Cards_Hand_.AddCard_Hand(flowerCard(22));
    table.robot().BomeTurnCount_ = 3;
    table.engine.DO_Choose_GoStop(0, {.Choose_ = GOSTOP_RESULT::GO});
    EXPECT_EQ(table.last<SC_GOSTOP_RST_CHOOSE_GO_STOP>().Score_, 9);

    table.play({}, 1);
    // 1 is turned with 45, 5 on the robot's empty turn and 9 with 22, and none of them matches the
    // floor at that moment.
    table.engine.Board_.Shoe_.stack({1, 5, 9});
    table.engine.Board_.Shoe_.Shuffle();
    table.play({45});
    // The score is still the 9 it was right after the go, so no new question may come until the
    // pile itself improves.
    EXPECT_EQ(table.engine.TableStatus_, GAMING);

    // A seventh ribbon with the last card wins without a question.
    table.play({}, 1);
    table.play({22});
    EXPECT_EQ(table.count<SC_GOSTOP_ASK_CHOOSE_GO_STOP>(), 1);
    const auto result = table.last<SC_GOSTOP_GAME_RESULT>();
    // Red and grass ribbons give 3 each and seven ribbons another 3, which makes 9, and the go
    // adds 1.
    EXPECT_EQ(result.TotalScore_, 10);
    EXPECT_EQ(result.GoCount_, 1);
    EXPECT_EQ(result.WinChip_, (Chips{1000, -1000}));
    EXPECT_EQ(result.CurChip_, (Chips{Table::kChips, Table::kChips}));
}

TEST(GoStopTable, AddsUpTheFactorsOfAWin) {
    using enum GOSTOP_MULTIPLY_TYPE;
    const Ids brightsAndJunk{1, 9, 29, 41, 49, 50, 51, 42, 48, 3};
    struct Case {
        const char* name;
        Ids pile, otherPile;
        int gos, shakes, otherGos;
        std::map<GOSTOP_MULTIPLY_TYPE, int> factors;
        int64_t chips;
    };
    // Factors are added, not multiplied: four brights and 12 junk make 7 points, three gos raise
    // them to 10, and 2 + 2 + 2 gives 10 x 6 x 100 = 6000 chips. The loser falls under the junk
    // factor with six junk and escapes with seven, where 33 counts for 2. Holding 45 is enough to
    // escape the bright factor.
    const std::vector<Case> cases{
        {"plain, two gos", kRibbons, {}, 2, 0, 0, {}, 1000},
        {"both baks and three gos",
         brightsAndJunk,
         {4, 7, 8, 11, 12, 15},
         3,
         0,
         0,
         {{KWANG_BAK, 2}, {PEE_BAK, 2}, {GO, 2}, {TOTAL, 6}},
         6000},
        {"both baks escaped", brightsAndJunk, {45, 4, 7, 8, 11, 12, 15, 16}, 0, 0, 0, {}, 700},
        {"escaped by the kukssang card", brightsAndJunk, {45, 33, 4, 7, 8, 11, 12}, 0, 0, 0, {}, 700},
        {"seven animals", {5, 13, 30, 17, 21, 37, 46}, {}, 0, 0, 0, {{MUNG_BAK, 2}, {TOTAL, 2}}, 1600},
        {"go bak and three shakes", kRibbons, {}, 0, 3, 1, {{GO_BAK, 2}, {SHAKE, 8}, {TOTAL, 10}}, 8000},
        {"nine gos", kRibbons, {}, 9, 0, 0, {{GO, 64}, {TOTAL, 64}}, 108'800},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Table table;
        table.arrange({.hand = {23, 47}, .deck = {27}, .otherPile = each.otherPile, .pile = each.pile});
        table.me().GoCount_ = each.gos;
        table.me().ShakeCount_ = each.shakes;
        table.robot().GoCount_ = each.otherGos;
        table.play({23});

        MultiplyFigures expected;
        for (const auto& [kind, factor] : each.factors) expected[kind] = factor;
        const auto result = stop(table);
        EXPECT_EQ(result.Multiply_List_, expected.entries);
        // The loser's side is compared because a fee may come off the winner's.
        EXPECT_EQ(result.WinChip_[1], -each.chips);
    }
}

TEST(GoStopTable, CapsAWinByTheBalancesAndTakesTheFeeInFullWidth) {
    constexpr int64_t most = std::numeric_limits<int64_t>::max();
    struct Case {
        int64_t stake, balance, lost, won;
    };
    // Eight points times the stake are capped by the balance, then a ten-thousandth, rounded down,
    // comes off the winner's side: 12'345 loses 1 and 9'999 loses nothing. Eight times the largest
    // stake does not fit into 64 bits, so the cap must hold without relying on that product.
    for (const auto& [stake, balance, lost, won] : std::vector<Case>{
             {10'000, 9'999, 9'999, 9'999},
             {10'000, 12'345, 12'345, 12'344},
             {5'000'000'000, most, 40'000'000'000, 39'996'000'000},
             {most, 20'000, 20'000, 19'998},
         }) {
        Table table(1, stake, balance);
        reachScore(table, kRibbons);
        EXPECT_EQ(table.last<SC_GOSTOP_ASK_CHOOSE_GO_STOP>().CanGetChip_, lost);
        EXPECT_EQ(stop(table).WinChip_, (Chips{won, -lost}));
    }
}

TEST(GoStopTable, DrawnGamesDoubleTheNextWinOnce) {
    Table table;
    for (int draw = 0; draw < 2; ++draw) {
        table.arrange({.hand = {21}, .deck = {25}, .otherPile = kRibbons, .turnsPlayed = 9});
        // The robot has no empty turn and seat 0 plays its last card, so nobody can go on and the
        // game is drawn.
        table.robot().BomeTurnCount_ = 0;
        table.play({21});
        EXPECT_EQ(table.last<SC_GOSTOP_GAME_RESULT>().GameResult_, GOSTOP_GAME_RESULT::NAGARI);
        EXPECT_EQ(table.last<SC_GOSTOP_GAME_RESULT>().WinChip_, Chips{});
    }
    // Two draws in a row still just double the win, 1600 and not 3200, and the win after that pays
    // the plain 800.
    for (const int64_t chips : {1600, 800}) {
        reachScore(table, kRibbons);
        EXPECT_EQ(stop(table).WinChip_[0], chips);
    }
}

TEST(GoStopTable, AsksAboutTheKukssangCardWhenItCouldDecideTheGame) {
    // Six points with the card as an animal, seven with it as junk.
    const Ids pile{2, 6, 10, 1, 9, 29, 49, 50, 51, 3, 33};
    for (const bool asJunk : {true, false}) {
        Table table;
        // The other junk adds up to 8, and 33 lifts it to 10, which brings the seventh point.
        reachScore(table, pile);
        ASSERT_EQ(table.engine.TableStatus_, GAMING_CHOOSE_KUKSSANG);
        table.engine.DO_Choose_KukSsang(0,
                                        {.Choose_ = asJunk ? KUKSSANG_TYPE::SELECT_PEE : KUKSSANG_TYPE::SELECT_GURIM});
        EXPECT_EQ(table.last<SC_GOSTOP_RST_CHOOSE_KUKSSANG>().Score_, asJunk ? 7 : 6);
        EXPECT_EQ(table.engine.TableStatus_, asJunk ? GAMING_GOSTOP : GAMING);
        EXPECT_EQ(table.me().Card_Draw_Count_, 2);
    }
}

TEST(GoStopTable, AnswersForALatePlayerAndIgnoresWhatComesAfter) {
    Table table;
    table.now = 100'000.5;  // more seconds than 16 bits hold
    reachScore(table, kRibbons);
    table.wait(9);
    EXPECT_EQ(table.engine.TableStatus_, GAMING_GOSTOP);
    table.wait(1);
    EXPECT_EQ(table.last<SC_GOSTOP_RST_CHOOSE_GO_STOP>().IsGoStop_, GOSTOP_RESULT::STOP);

    table.arrange({.hand = {21, 22, 23}, .deck = {25}});
    // With an empty floor the three cards of month 6 are shaken before one of them is played, so a
    // late turn sends both reports before the turn passes.
    table.wait(10);
    EXPECT_EQ(table.order(), (Messages{Message::USER_PLAY_STATUS, Message::RESULT_SHAKE, Message::RESULT_DRAW_CARD,
                                       Message::ASK_DRAW_CARD}));

    // The robot is to play now, so these requests from seat 0 come out of turn or answer a
    // question that is not open.
    table.reports.clear();
    table.play({22});
    table.choose(22, 22);
    table.engine.DO_Shake(0, {});
    table.engine.DO_Choose_GoStop(0, {});
    table.engine.DO_Choose_KukSsang(0, {.Choose_ = KUKSSANG_TYPE::SELECT_PEE});
    table.engine.DO_Choose_ChongTong(0, {.Option_ = GOSTOP_CHONGTONG_CHOOSE::STOP});
    EXPECT_TRUE(table.reports.empty());
}

TEST(GoStopTable, TheRobotThinksForHalfItsTimeAndLeavesTheResultToThePlayer) {
    Table table;
    table.arrange({.hand = {21, 45}, .deck = {25, 37}, .otherPile = kRibbons});
    table.robot().BomeTurnCount_ = 2;
    table.robot().AutoPlay_ = 1;
    table.play({21});
    // The robot acts on the fifth second of its turn: its empty turn takes nothing, but its pile
    // is worth eight points. With no cards in its hand it then chooses to stop, three seconds into
    // the seven it is given.
    table.wait(4);
    EXPECT_EQ(table.engine.TableStatus_, GAMING);
    table.wait(1);
    EXPECT_EQ(table.last<SC_GOSTOP_ASK_CHOOSE_GO_STOP>().GiveSec_, 7);
    table.wait(2);
    EXPECT_EQ(table.engine.TableStatus_, GAMING_GOSTOP);
    table.wait(1);
    EXPECT_EQ(table.engine.TableStatus_, RESULT);
    table.wait(60);
    EXPECT_EQ(table.engine.TableStatus_, RESULT);
    table.finishAnimation();
    EXPECT_EQ(table.engine.TableStatus_, WAIT_GAME);
}

TEST(GoStopTable, AListenerMayAbandonTheGameOrThrowFromInsideAReport) {
    Table table;
    // Ending the game inside the first report must also drop what the start still had to do, or
    // those steps would go on with a game that is over.
    table.onReport = [&](Message) { table.engine.GameEndInit(); };
    table.engine.DO_StartGame();
    table.wait(60);
    EXPECT_EQ(table.order(), Messages{Message::GAME_START});

    table.reports.clear();
    table.onReport = [](Message number) {
        if (number == Message::GAME_START) throw std::runtime_error("the table is gone");
    };
    // The fixture stores a report before it calls the listener, so GAME_START is in the list
    // despite the exception, and the next tick still sends the report that follows it.
    EXPECT_THROW(table.engine.DO_StartGame(), std::runtime_error);
    table.wait(1);
    EXPECT_EQ(table.order(), (Messages{Message::GAME_START, Message::USER_PLAY_STATUS}));
}

}  // namespace
}  // namespace zelk::gostop_test
