/*
 * Plays whole games on the table engine from fixed seeds and checks that no card is lost or
 * doubled and that games end as they should. One test sends no moves and only pushes the clock on;
 * the other showers the table with random answers, also from within its own reports. Both run many
 * games on a single table, so each game must reach its result and be brought past it before the
 * next can start.
 */
#include "table_fixture.h"

namespace zelk::gostop_test {
namespace {

using enum GOSTOP_TABLE_STATUS;
using Message = GOSTOP_MSG_S2C;

// The sum and the bit set are needed together: a card held twice raises count but not seen, and
// one lost while another is doubled keeps count at 51 but leaves a gap in seen.
bool everyCardIsInOnePlace(const GoStop_Table& engine) {
    constexpr int kDeckSize = 51;
    uint64_t seen = 0;
    int count = 0;
    const auto look = [&](const FlowerCards& place) {
        for (const FLOWER_CARD& card : place) seen |= uint64_t{1} << (card.Identifier_ - 1);
        count += static_cast<int>(place.size());
    };
    look(engine.Board_.Shoe_.undrawnCards());
    look(engine.Board_.Copy_BoardCard());
    look(engine.Choice_.Temp_Draw_);
    look(engine.Choice_.Temp_Trun_);
    for (const GoStop_Record& record : engine.Record_) {
        look(record.Cards_Hand_.CopyCard_Hand());
        look(record.Cards_Got_);
    }
    return count == kDeckSize && seen == (uint64_t{1} << kDeckSize) - 1;
}

TEST(GoStopWholeGames, ThousandsOfRobotGamesEndWithEveryCardAccountedFor) {
    constexpr int kMostSteps = 80;
    std::map<GOSTOP_GAME_RESULT, int> endings;
    Table table(2026);
    for (int game = 0; game < 2000; ++game) {
        table.reports.clear();
        table.engine.DO_StartGame();
        table.engine.DO_Choose_AutoPlay(0, {.Status_ = 1});
        table.finishAnimation();
        for (int step = 0; table.engine.TableStatus_ != RESULT; ++step) {
            // A game that stalls fails here instead of looping for ever.
            ASSERT_LT(step, kMostSteps) << "game " << game;
            table.now += 20;
            table.engine.OnCheckTableStatus();
            ASSERT_TRUE(everyCardIsInOnePlace(table.engine)) << "game " << game << ", step " << step;
        }
        ++endings[table.last<SC_GOSTOP_GAME_RESULT>().GameResult_];
        table.wait(6);
        ASSERT_EQ(table.engine.TableStatus_, WAIT_GAME);
    }
    using enum GOSTOP_GAME_RESULT;
    // Indexing the map gives 0 for an ending that never came, so a missing one fails the check.
    for (const GOSTOP_GAME_RESULT ending : {NORMAL, CHONGTONG_WIN, FUCK3_WIN}) EXPECT_GT(endings[ending], 0);
}

// Answers at random, often with nonsense, for either seat. It always says go, which is how games come to be drawn.
void answerAtRandom(Table& table, engine::Random& random) {
    GoStop_Table& engine = table.engine;
    const int seat = random.range(0, 2);
    const auto anyOf = [&](const FlowerCards& list) {
        // The upper end of a range is excluded, so the size is the right bound; an empty list has
        // nothing to draw and gives a default card.
        return list.empty() ? FLOWER_CARD{} : list[random.range(0, static_cast<int>(list.size()))];
    };
    const GoStop_Hand& hand = engine.Record_[seat].Cards_Hand_;
    const FLOWER_CARD card = anyOf(hand.CopyCard_Hand());
    // Draws 0 to 6, so the default answers one time in seven.
    switch (random.range(0, 7)) {
        case 0: table.play({card.Identifier_}, seat); break;
        case 1: table.play(ids(hand.Get_Same_Number_Hand(card.Number_)), seat); break;
        case 2: table.play({}, seat); break;
        case 3:
            table.choose(anyOf(engine.Choice_.Temp_Select_Draw_).Identifier_,
                         anyOf(engine.Choice_.Temp_Select_Turn_).Identifier_, seat);
            break;
        case 4: engine.DO_Choose_GoStop(seat, {.Choose_ = GOSTOP_RESULT::GO}); break;
        case 5: engine.DO_Choose_KukSsang(seat, {.Choose_ = static_cast<KUKSSANG_TYPE>(random.range(0, 5))}); break;
        default: engine.DO_Choose_ChongTong(seat, {.Option_ = GOSTOP_CHONGTONG_CHOOSE::GO});
    }
}

TEST(GoStopWholeGames, AnyAnswersFromInsideTheReportsKeepTheGameWhole) {
    engine::Random random(7);
    Table table(7);
    table.onReport = [&](Message) {
        for (int answer = 0; answer < 4; ++answer) answerAtRandom(table, random);
    };
    int drawnGames = 0;
    int drawnInARow = 0;
    for (int game = 0; game < 200; ++game) {
        table.reports.clear();
        table.engine.DO_StartGame();
        table.finishAnimation();
        for (int step = 0; table.engine.TableStatus_ != RESULT; ++step) {
            ASSERT_LT(step, 10'000) << "game " << game;
            answerAtRandom(table, random);
        }
        ASSERT_TRUE(everyCardIsInOnePlace(table.engine)) << "game " << game;
        // The reports were cleared before the deal, so this counts the results of this game alone.
        ASSERT_EQ(table.count<SC_GOSTOP_GAME_RESULT>(), 1) << "game " << game;
        // The deal tells the table how many drawn games this one follows, so that it can show what the win is worth.
        EXPECT_EQ(table.last<SC_GOSTOP_START_GAME>().NagariCount_, drawnInARow) << "game " << game;
        // Changed only after the comparison above: a draw, a draw and a win expect 0, 1 and 2 at
        // their deals, and the game after them 0.
        drawnInARow = isDrawnGame(table.engine.GameResult_) ? drawnInARow + 1 : 0;
        if (isDrawnGame(table.engine.GameResult_)) {
            ++drawnGames;
            ASSERT_EQ(table.engine.DrawCardCount_, 20) << "game " << game;
        }
        table.finishAnimation();
    }
    EXPECT_GT(drawnGames, 0);
}

}  // namespace
}  // namespace zelk::gostop_test
