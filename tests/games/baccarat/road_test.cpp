/*
 * Turns short strings of games into roads and compares where the marks land and which values they
 * carry. A string becomes a shoe, marksOf feeds it game by game to a Road, and cellsOf or valuesOf
 * flattens the marks into text that a case can spell out. A game that gets no mark leaves no gap
 * in that text.
 */
#include "games/baccarat/model/road.h"

#include <gtest/gtest.h>

#include "games/baccarat/shoe_of.h"

namespace zelk {
namespace {

std::vector<RoadMark> marksOf(std::string_view games, BOARD_TYPE type, bool showsTies = false) {
    const SCORE_BOARD_ARRAY shoe = test::shoeOf(games);
    B_1 results;
    // All results go in before the first mark is asked for, so the index, not the end of the
    // results, names the game being placed.
    for (const SCORE_DATA& score : shoe.entries()) results.Add(score);

    Road road(type, showsTies);
    std::vector<RoadMark> marks;
    for (int index = 0; index < shoe.Count_; ++index) {
        if (const auto mark = road.Add(results, index)) marks.push_back(*mark);
    }
    return marks;
}

// Column and row of each mark: "00 01 10".
std::string cellsOf(const std::vector<RoadMark>& marks) {
    std::string cells;
    for (const RoadMark& mark : marks)
        cells += fmt::format("{}{}{}", cells.empty() ? "" : " ", mark.cell.x, mark.cell.y);
    return cells;
}

std::string valuesOf(const std::vector<RoadMark>& marks) {
    std::string values;
    for (const RoadMark& mark : marks) values += std::to_string(mark.result.Result_);
    return values;
}

TEST(Road, StreaksTurnAtTheBottomAndKeepClearOfOlderTails) {
    // In the second case the last streak leaves column 2 at 23 although 24 is free, because 24
    // would touch the older Banker tail at 25. 35 is passed over likewise, which gives 33 34 44
    // 45.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"BBBBBBBBPPPPPPB", "00 01 02 03 04 05 15 25 10 11 12 13 14 24 20"},
        {"BBBBBBBBPBBBBBBBB", "00 01 02 03 04 05 15 25 10 20 21 22 23 33 34 44 45"},
        {"BBBBBBBPPPPPPPPBBBBB", "00 01 02 03 04 05 15 10 11 12 13 14 24 25 35 20 21 22 23 33"},
        // Pairs neither join two streaks nor break one.
        {"PpBpBb", "00 10 11"},
    };
    for (const auto& [games, cells] : cases) EXPECT_EQ(cellsOf(marksOf(games, BOARD_TYPE::ORI)), cells) << games;
}

TEST(Road, TiesStayInTheStreakOrAreLeftOut) {
    EXPECT_EQ(cellsOf(marksOf("PTTBPPP", BOARD_TYPE::ORI, true)), "00 01 02 10 20 21 22");
    EXPECT_EQ(cellsOf(marksOf("PTTBPPP", BOARD_TYPE::ORI)), "00 10 20 21 22");
    // NORMAL gives ties a cell like other games and fills six to a column, so the seventh game
    // opens column 1.
    EXPECT_EQ(cellsOf(marksOf("PTTBPPP", BOARD_TYPE::NORMAL)), "00 01 02 03 04 05 10");
    EXPECT_EQ(cellsOf(marksOf("TTPB", BOARD_TYPE::ORI)), "00 10");
    EXPECT_EQ(cellsOf(marksOf("TTPB", BOARD_TYPE::ORI, true)), "00 01 02 10");
    EXPECT_EQ(cellsOf(marksOf("TTPB", BOARD_TYPE::GUN_1)), "");
}

TEST(Road, DerivedRoadsCompareWithEarlierStreaksWhateverTheTies) {
    for (const std::string_view games : {"BBPBBPPPBBBPB", "TTBBTPBTTBPPPTBBBPTB"}) {
        SCOPED_TRACE(games);
        // The streaks are 2 1 2 3 3 1 1 long. The first mark belongs to the fourth game, which
        // opens streak 3: streaks 1 and 2 differ in length, so it is 1. The game that opens streak
        // 6 follows two streaks of 3, so its mark is 2.
        EXPECT_EQ(valuesOf(marksOf(games, BOARD_TYPE::GUN_1)), "1112112221");
        EXPECT_EQ(cellsOf(marksOf(games, BOARD_TYPE::GUN_1)), "00 01 02 10 20 21 30 31 32 40");
        EXPECT_EQ(valuesOf(marksOf(games, BOARD_TYPE::GUN_2)), "221212111");
        EXPECT_EQ(valuesOf(marksOf(games, BOARD_TYPE::GUN_3)), "2111211");
    }
}

TEST(Road, AFullShoeFitsAndNothingIsPlacedBeyondTheLastColumn) {
    // Six go down column 0 and the other 94 run along the bottom row, up to column 94.
    EXPECT_EQ(marksOf(std::string(100, 'B'), BOARD_TYPE::ORI).back().cell, (RoadCell{94, 5}));

    B_1 results;
    Road road(BOARD_TYPE::ORI);
    for (int index = 0; index <= Road::MaxX_; ++index) {
        // 1 and 2 in turn open a new column with each game, so the game with index MaxX_ finds
        // none left.
        results.Add({static_cast<uint8_t>(1 + index % 2)});
        EXPECT_EQ(road.Add(results, index).has_value(), index < Road::MaxX_);
    }
}

}  // namespace
}  // namespace zelk
