/*
 * Plays single turns and checks what they take, steal and leave, both in the report and in the
 * table itself. The two case tables hold one arranged position per row: the first covers turns
 * that are settled at once, the second those that wait until the player picks one of two floor
 * cards. The later tests cover refused requests, bonus cards, ppeoks, the kukssang card and
 * shakes. Floor cards are expected by month and within a month in the order they lay down, taken
 * cards in the order in which they reach the pile.
 */
#include "table_fixture.h"

namespace zelk::gostop_test {
namespace {

using enum GOSTOP_TURN_RESULT;
using Message = GOSTOP_MSG_S2C;
using Messages = std::vector<Message>;

// Leaves 17, 18 and 19 on the floor as this seat's ppeok, with a bonus card stuck on them.
void addPpeok(Table& table, int maker) {
    FlowerCards pile = cards({17, 18, 19, 50});
    // A bonus card has no month of its own, so it is tied to this one and is taken along with the
    // three cards.
    pile.back().Belong_ = static_cast<uint8_t>(FLOWER_CARD_NUMBER::NANCHO);
    for (const FLOWER_CARD& card : pile) table.engine.Board_.AddCard(card);
    // The cards alone do not tell whose ppeok this is, and taking one's own steals one card more.
    // Call this after arrange, which starts by ending the game on the table.
    table.engine.Board_.Set_Fuck(FLOWER_CARD_NUMBER::NANCHO, maker);
}

Ids joined(Ids front, const Ids& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

// A report has room for ten cards; the pile gets them all.
Ids firstTen(Ids list) {
    // Without the minimum a shorter list would be padded with zeros. The bomb with an own ppeok
    // takes nine cards and steals four, so the pile gets 13 while the report shows ten.
    list.resize(std::min<std::size_t>(list.size(), 10));
    return list;
}

// Of the played and the turned cards, those that were not taken.
Ids leftLying(const Ids& played, const Ids& turned, const Ids& taken) {
    Ids left = joined(played, turned);
    std::erase_if(left, [&](int card) { return std::ranges::count(taken, card) > 0; });
    return left;
}

TEST(GoStopTurn, JudgesEachPlay) {
    struct Case {
        const char* name;
        Ids floor, played, deck;
        GOSTOP_TURN_RESULT result;
        Ids taken, stolen, floorAfter;
        // Nine turns before this one make it the last, in which nothing is stolen and no sweep,
        // jjok or ppeok counts. Zero makes it the first.
        int turnsPlayed = 1;
        // The seat whose ppeok lies on the floor, or -1 for none.
        int ppeokBy = -1;
    };
    // 45 lies on many floors just to prevent a sweep. Steals add up by reason: a jjok on a bare
    // floor is also a sweep and takes 3 and 4, while an own ppeok takes two, plus one each for the
    // bonus cards 49 and 50. Where two floor cards of a month are equal, the one lying first is
    // taken without a question, as 24 is from {24, 23, 26}.
    const std::vector<Case> cases{
        {"nothing", {45}, {21}, {25}, NOTHING, {}, {}, {21, 25, 45}},
        {"two matches", {22, 26, 45}, {21}, {25}, NOTHING, {21, 22, 25, 26}, {}, {45}},
        {"sweep", {22, 26}, {21}, {25}, NOTHING, {21, 22, 25, 26}, {3}, {}},
        {"last turn: no sweep", {22, 26}, {21}, {25}, NOTHING, {21, 22, 25, 26}, {}, {}, 9},
        {"turned bonus", {45}, {21}, {49, 25}, NOTHING, {49}, {3}, {21, 25, 45}},
        {"jjok", {45}, {21}, {22}, JJOK, {21, 22}, {3}, {45}},
        {"jjok on a bare floor", {}, {21}, {22}, JJOK, {21, 22}, {3, 4}, {}},
        {"last turn: jjok", {45}, {21}, {22}, SECOND, {21, 22}, {}, {45}, 9},
        {"ppeok", {23}, {21}, {49, 22}, FUCK, {}, {}, {23, 21, 22, 49}},
        {"first ppeok", {23}, {21}, {22}, FUCK_FIRST, {}, {}, {23, 21, 22}, 0},
        {"last turn: no ppeok", {23}, {21}, {49, 22}, FIRST, {21, 49, 23}, {}, {22}, 9},
        {"ttadak", {22, 23, 45}, {21}, {24}, DDA_DDAK, {21, 22, 23, 24}, {3}, {45}},
        {"three dealt cards", {22, 23, 24}, {21}, {25}, NOTHING, {21, 22, 23, 24}, {3}, {25}},
        {"their ppeok", {}, {20}, {25}, NOTHING, {20, 17, 18, 19, 50}, {3, 4}, {25}, 1, 1},
        {"own ppeok", {}, {25}, {49, 20}, NOTHING, {49, 20, 17, 18, 19, 50}, {3, 4, 7, 8}, {25}, 1, 0},
        {"equal pair for the played card", {24, 23, 26}, {21}, {25}, NOTHING, {21, 24, 25, 26}, {}, {23}},
        {"equal pair for the turned card", {22, 27, 28}, {21}, {25}, NOTHING, {25, 27, 21, 22}, {}, {28}},
        {"two equal pairs", {23, 24, 27, 28}, {21}, {25}, BOTH, {21, 23, 25, 27}, {}, {24, 28}},
        {"bomb of three", {24}, {21, 22, 23}, {25}, FIRST, {21, 22, 23, 24}, {3}, {25}},
        {"bomb of two that sweeps", {23, 24, 26}, {21, 22}, {25}, BOTH, {21, 22, 23, 24, 25, 26}, {3, 4}, {}},
        {"bomb and an equal pair", {24, 27, 28}, {21, 22, 23}, {25}, NOTHING, {25, 27, 21, 22, 23, 24}, {3}, {28}},
        {"bomb and own ppeok",
         {24, 45},
         {21, 22, 23},
         {20},
         BOTH,
         {21, 22, 23, 24, 20, 17, 18, 19, 50},
         {3, 4, 7, 8},
         {45},
         1,
         0},
        {"empty turn and their ppeok", {45}, {}, {20}, SECOND, {20, 17, 18, 19, 50}, {3, 4}, {45}, 1, 1},
        {"empty turn", {45}, {}, {49, 25}, NOTHING, {49}, {3}, {25, 45}},
        {"empty turn that sweeps", {26}, {}, {25}, SECOND, {25, 26}, {3}, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Table table;
        table.arrange({.floor = each.floor, .hand = each.played, .deck = each.deck, .turnsPlayed = each.turnsPlayed});
        if (each.ppeokBy >= 0) addPpeok(table, each.ppeokBy);
        // A play without cards is refused unless the seat has an empty turn to spend.
        if (each.played.empty()) table.me().BomeTurnCount_ = 1;
        table.play(each.played);

        const auto report = table.last<SC_GOSTOP_RST_DRAW_CARD>();
        EXPECT_EQ(report.TurnResult_, each.result);
        EXPECT_EQ(ids(report.DrawCard_), each.played);
        EXPECT_EQ(ids(report.TurnCard_), each.deck);
        EXPECT_EQ(ids(report.GotCard_), firstTen(joined(each.taken, each.stolen)));
        EXPECT_EQ(ids(report.AddBoardCard_), leftLying(each.played, each.deck, each.taken));
        EXPECT_EQ(ids(report.StealCard_), each.stolen);
        EXPECT_EQ(report.IsClear_, each.floorAfter.empty() && each.turnsPlayed != 9);
        // A bomb of three earns two empty turns and a bomb of two earns one. An empty turn spends
        // the one granted above, which leaves 0, so the -1 of an empty list is raised.
        EXPECT_EQ(report.Cur_Empty_, std::max<int>(std::ssize(each.played) - 1, 0));
        // A bomb counts as one shake, whatever its size.
        EXPECT_EQ(report.ShakeCount_, each.played.size() > 1);
        EXPECT_EQ(ids(table.me().Cards_Got_), joined(each.taken, each.stolen));
        EXPECT_EQ(ids(table.engine.Board_.Copy_BoardCard()), each.floorAfter);
        EXPECT_EQ(table.last<SC_GOSTOP_ASK_DRAW_CARD>().SeatIndex_, 1);
    }
}

TEST(GoStopTurn, AsksBetweenTwoFloorCardsAndSettlesTheAnswer) {
    using enum GOSTOP_SELECT_TWO_TYPE;
    struct Case {
        const char* name;
        Ids floor, played, deck;
        GOSTOP_SELECT_TWO_TYPE asked;
        // Zero means that there is nothing to choose for that card, and its pair in the question
        // must then be empty.
        int forPlayed, forTurned;
        GOSTOP_TURN_RESULT result;
        Ids taken, stolen, floorAfter;
        int ppeokBy = -1;
    };
    // A pair is asked about when its cards differ, even if just as double and single junk, like 42
    // and 43. An equal pair beside it is settled without asking: with 22 and 23 to choose from and
    // 27 and 28 equal, the answer 22 also brings in 25 and 27, and the result is BOTH.
    const std::vector<Case> cases{
        {"played", {22, 23}, {21}, {49, 25}, DRAW, 23, 0, FIRST, {21, 23, 49}, {3}, {22, 25}},
        {"played, equal pair turned", {22, 23, 27, 28}, {21}, {25}, DRAW, 22, 0, BOTH, {21, 22, 25, 27}, {}, {23, 28}},
        {"played, ppeok turned",
         {22, 23},
         {21},
         {49, 20},
         DRAW,
         22,
         0,
         BOTH,
         {21, 22, 20, 17, 18, 19, 49, 50},
         {3, 4, 7},
         {23},
         0},
        {"double or single junk", {42, 43}, {21}, {49, 41}, TURN, 0, 43, SECOND, {41, 43, 49}, {3}, {21, 42}},
        {"turned, ppeok played", {26, 27}, {20}, {25}, TURN, 0, 26, BOTH, {20, 17, 18, 19, 50, 25, 26}, {3}, {27}, 1},
        {"after a bomb", {24, 26, 27}, {21, 22, 23}, {25}, TURN, 0, 27, BOTH, {24, 21, 22, 23, 25, 27}, {3}, {26}},
        {"equal pair played", {23, 24, 26, 27}, {21}, {25}, TURN, 0, 27, BOTH, {21, 23, 25, 27}, {}, {24, 26}},
        {"bomb of two",
         {23, 24, 26, 27},
         {21, 22},
         {49, 25},
         TURN,
         0,
         26,
         BOTH,
         {23, 24, 21, 22, 25, 26, 49},
         {3, 4},
         {27}},
        {"empty turn, equal pair", {27, 28}, {}, {25}, TURN, 0, 28, SECOND, {25, 28}, {}, {27}},
        {"both", {22, 23, 26, 27}, {21}, {49, 25}, DRAW_TURN, 23, 26, BOTH, {21, 23, 26, 49, 25}, {3}, {22, 27}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Table table;
        table.arrange({.floor = each.floor, .hand = each.played, .deck = each.deck});
        if (each.ppeokBy >= 0) addPpeok(table, each.ppeokBy);
        if (each.played.empty()) table.me().BomeTurnCount_ = 1;
        table.play(each.played);

        // Card 1 was not offered, and seat 1 is not the one being asked, so neither answer may
        // settle the question or cause a report.
        table.choose(1, 1);
        table.choose(each.forPlayed, each.forTurned, 1);
        ASSERT_EQ(table.order(), Messages{Message::ASK_CHOOSE_CARD_TWO});
        const auto question = table.last<SC_GOSTOP_ASK_CHOOSE_CARD_TWO>();
        EXPECT_EQ(question.Select_Two_Type_, each.asked);
        EXPECT_EQ(question.GiveSec_, each.asked == DRAW_TURN ? 20 : 10);
        EXPECT_EQ(ids(question.TwoCards1_).size(), each.forPlayed != 0 ? 2U : 0U);
        EXPECT_EQ(ids(question.TwoCards2_).size(), each.forTurned != 0 ? 2U : 0U);

        table.choose(each.forPlayed, each.forTurned);
        const auto report = table.last<SC_GOSTOP_RST_CHOOSE_CARD_TWO>();
        EXPECT_EQ(report.TurnResult_, each.result);
        // Unlike the report of a play, this one leaves the stolen cards out of GotCard_.
        EXPECT_EQ(ids(report.GotCard_), each.taken);
        EXPECT_EQ(ids(report.DelBoardCard_), each.taken);
        EXPECT_EQ(report.Cur_Empty_, std::max<int>(std::ssize(each.played) - 1, 0));
        EXPECT_EQ(ids(report.StealCard_), each.stolen);
        EXPECT_EQ(ids(table.me().Cards_Got_), joined(each.taken, each.stolen));
        EXPECT_EQ(ids(table.engine.Board_.Copy_BoardCard()), each.floorAfter);
    }
}

TEST(GoStopTurn, ReportsBothScoresAfterTheSteal) {
    const Ids brights{1, 9, 29};
    // Eleven single junk score 2 and ten score 1, so a 1 for the robot proves that the scores were
    // taken after the steal.
    const Ids elevenJunk{3, 4, 7, 8, 11, 12, 15, 16, 19, 20, 31};
    Table table;
    table.arrange({.floor = {45}, .hand = {21}, .deck = {22}, .otherPile = elevenJunk, .pile = brights});
    table.play({21});
    EXPECT_EQ(table.last<SC_GOSTOP_RST_DRAW_CARD>().Score_, (PerGoStopSeat<int32_t>{3, 1}));

    // Here the bonus card 49 does the stealing, and the scores come with the answer instead of the
    // play.
    table.arrange({.floor = {22, 23}, .hand = {21}, .deck = {49, 25}, .otherPile = elevenJunk, .pile = brights});
    table.play({21});
    table.choose(22, 0);
    EXPECT_EQ(table.last<SC_GOSTOP_RST_CHOOSE_CARD_TWO>().Score_, 3);
    EXPECT_EQ(table.last<SC_GOSTOP_RST_CHOOSE_CARD_TWO>().Score_Other_, 1);
}

TEST(GoStopTurn, RefusesAPlayThatTheSeatCannotMake) {
    Table table;
    table.arrange({.floor = {24, 28}, .hand = {21, 22, 23, 25, 49, 50}});
    // The robot really holds 45, so its own attempt below fails because it is not its turn and not
    // for want of the card.
    table.robot().Cards_Hand_.AddCard_Hand(flowerCard(45));
    // In order: a card the hand lacks, an empty turn not earned, a bomb with a foreign card, a
    // bomb of two with a single match on the floor, one card named three times, two months mixed,
    // and two bonus cards.
    for (const Ids& played : std::vector<Ids>{{45}, {}, {21, 45, 22}, {21, 22}, {21, 21, 21}, {21, 22, 25}, {49, 50}}) {
        table.play(played);
    }
    table.play({45}, 1);
    table.play({21}, 2);
    EXPECT_TRUE(table.reports.empty());
    EXPECT_EQ(table.me().Cards_Hand_.size(), 6);
    // 51 is the full shoe, as arrange does not take the placed cards out of it, so this shows that
    // no refused play turned a card.
    EXPECT_EQ(table.engine.Board_.Shoe_.CardsRemaining(), 51);
}

TEST(GoStopTurn, ABonusCardIsReplacedStealsAndKeepsTheTurn) {
    for (const int turnsPlayed : {1, 9}) {
        Table table;
        table.arrange({.hand = {21, 51, 25}, .deck = {45}, .turnsPlayed = turnsPlayed});
        table.play({51});
        const auto report = table.last<SC_GOSTOP_RST_DRAW_CARD_BONUS>();
        EXPECT_EQ(report.NewCard_.Identifier_, 45);
        EXPECT_EQ(report.StealCard_.Identifier_, turnsPlayed == 9 ? 0 : 3);
        // 45 stands where 51 was, because a hand fills the place freed last.
        EXPECT_EQ(ids(table.me().Cards_Hand_.CopyCard_Hand()), (Ids{21, 45, 25}));
        EXPECT_EQ(table.last<SC_GOSTOP_ASK_DRAW_CARD>().SeatIndex_, 0);
        // Playing a bonus card is not a finished turn, so the count stays as arranged.
        EXPECT_EQ(table.me().Card_Draw_Count_, turnsPlayed);
    }
}

TEST(GoStopTurn, AFirstTurnPpeokIsPaidAndAThirdWins) {
    Table table;
    // With no turns played, the ppeok is paid at once with seven points, 7 x 100, and the game
    // goes on. The turned 49 stays on the floor, tied to the month of the three cards.
    table.arrange({.floor = {23}, .hand = {21}, .deck = {49, 22}, .turnsPlayed = 0});
    table.play({21});
    EXPECT_EQ(table.order(), (Messages{Message::RESULT_DRAW_CARD, Message::RESULT_FIRST_FUCK, Message::ASK_DRAW_CARD}));
    EXPECT_EQ(table.last<SC_GOSTOP_RST_FIRST_FUCK>().GetChip_, 700);
    EXPECT_EQ(ids(table.engine.Board_.Find_Belong_Bonus(FLOWER_CARD_NUMBER::MOLAN)), Ids{49});
    EXPECT_EQ(table.engine.Board_.WhoMade_Fuck(FLOWER_CARD_NUMBER::MOLAN), 0);

    table.arrange({.floor = {23}, .hand = {21}, .deck = {22}});
    // Two are already counted, so the next ppeok is the third and ends the game.
    table.me().FuckCount_ = 2;
    table.play({21});
    const auto result = table.last<SC_GOSTOP_GAME_RESULT>();
    EXPECT_EQ(result.GameResult_, GOSTOP_GAME_RESULT::FUCK3_WIN);
    EXPECT_EQ(result.WinChip_, (PerGoStopSeat<int64_t>{700, -700}));
}

TEST(GoStopTurn, AShortPileMakesAnUndecidedKukssangCardAnAnimal) {
    Table table;
    // The jjok steals one card, and 33 is all the robot has. It is settled as an animal before the
    // play is reported, so there is no junk to give up.
    table.arrange({.floor = {45}, .hand = {21}, .deck = {22}, .otherPile = {33}});
    table.play({21});
    EXPECT_EQ(table.order().front(), Message::RESULT_CHOOSE_KUKSSANG);
    EXPECT_EQ(table.robot().Kukssang_Select_, KUKSSANG_TYPE::SELECT_GURIM);
    EXPECT_EQ(ids(table.robot().Cards_Got_), Ids{33});
}

TEST(GoStopTurn, AKukssangCardThatIsJunkIsStolenAsJunkEvenFromAShortPile) {
    Table table;
    // A jjok, a bare floor and a bonus card steal more than the robot has, so 33 is all it can
    // give. It counts for 2, as 49 does, hence 4 junk.
    table.arrange({.hand = {21}, .deck = {49, 22}, .otherPile = {33}});
    table.robot().countKukssangAs(KUKSSANG_TYPE::SELECT_PEE);
    table.play({21});
    EXPECT_EQ(table.count<SC_GOSTOP_RST_CHOOSE_KUKSSANG>(), 0);
    EXPECT_EQ(table.me().Count_List_[GOSTOP_SCORE_TYPE::PEE], 4);
    // The choice moves with the card: the new owner is not asked again, and the robot goes back to
    // undecided.
    EXPECT_EQ(table.me().Kukssang_Select_, KUKSSANG_TYPE::SELECT_PEE);
    EXPECT_EQ(table.robot().Kukssang_Select_, KUKSSANG_TYPE::NONE);
}

// A shake doubles the win, so only three or four different cards of one month from the hand count, once a month a game.
TEST(GoStopTurn, OnlyAShakeOfThreeCardsOfAMonthInTheHandCountsAndOnlyOnce) {
    Table table;
    table.arrange({.floor = {26, 27}, .hand = {21, 22, 23, 25, 29}, .deck = {30}});
    using Cards = std::vector<uint8_t>;
    // In order: no card, two cards, a repeated card, two months, a fourth card that is not in the
    // hand, and an empty first place followed by two different months.
    for (const Cards& refused :
         {Cards{}, Cards{21, 22}, Cards{21, 22, 21}, Cards{21, 22, 25}, Cards{21, 22, 24}, Cards{0, 25, 29}}) {
        CS_GOSTOP_SHAKE request;
        for (size_t k = 0; k < refused.size(); ++k)
            request.Cards_[k] = refused[k] == 0 ? FLOWER_CARD{} : flowerCard(refused[k]);
        table.engine.DO_Shake(0, request);
        EXPECT_EQ(table.count<SC_GOSTOP_RST_SHAKE>(), 0) << refused.size();
    }
    EXPECT_EQ(table.me().ShakeCount_, 0);
    table.engine.DO_Shake(0, {.Cards_ = {flowerCard(21), flowerCard(22), flowerCard(23)}});
    EXPECT_EQ(table.count<SC_GOSTOP_RST_SHAKE>(), 1);
    // The order of the cards must not matter, since it is the month that has been used up.
    table.engine.DO_Shake(0, {.Cards_ = {flowerCard(23), flowerCard(21), flowerCard(22)}});
    EXPECT_EQ(table.count<SC_GOSTOP_RST_SHAKE>(), 1) << "a month is shaken once";
    EXPECT_EQ(table.me().ShakeCount_, 1);
}

TEST(GoStopTurn, APlaySentFromInsideTheShakeReportKeepsItsQuestionOpen) {
    Table table;
    table.arrange({.floor = {26, 27}, .hand = {21, 22, 23}, .deck = {25}});
    // The play runs while DO_Shake is still sending its report, and it leaves the question about
    // 26 and 27 open. Nothing that DO_Shake does afterwards may put the table back into its
    // earlier state, or the answer below would be ignored.
    table.onReport = [&](Message number) {
        if (number == Message::RESULT_SHAKE) table.play({21});
    };
    // 24 is not in the hand, so this shake sends no report and the listener does not play yet.
    table.engine.DO_Shake(0, {.Cards_ = {flowerCard(21), flowerCard(24)}});
    table.engine.DO_Shake(0, {.Cards_ = {flowerCard(21), flowerCard(22), flowerCard(23)}});
    EXPECT_EQ(table.order(), (Messages{Message::RESULT_SHAKE, Message::ASK_CHOOSE_CARD_TWO}));

    table.choose(0, 26);
    EXPECT_EQ(table.last<SC_GOSTOP_RST_CHOOSE_CARD_TWO>().ShakeCount_, 1);
}

}  // namespace
}  // namespace zelk::gostop_test
