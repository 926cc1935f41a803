/*
 * Checks the point tables, which hold for each of nine symbols the cell masks that pay a given
 * number of points, and the builder that composes a box for a wanted win. Boxes are measured with
 * evaluate, which pays them line by line, so tables and builder are held to the same count. Most
 * tests share one manager through builder(), so a seed or a built box stays in it for the tests
 * that follow.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "platform/files.h"
#include "slots/model/point_manager.h"
#include "support/temporary_folder.h"

namespace zelk::test {
namespace {

using slots::singleton_PointManager;
using slots::Str_PointBox;

// The tables of all nine symbols, generated once for the whole run.
singleton_PointManager& builder() {
    static singleton_PointManager made;
    // The comma expression runs the generator while a static is initialised, so it runs on the
    // first call only; it must come after made, which it fills.
    static const bool generated = (made.ReQuestMakeStmbolData(), true);
    (void)generated;
    return made;
}

Str_PointBox boxOf(std::initializer_list<int> cells, int symbol) {
    Str_PointBox box;
    // Cells hold symbol + 3, so symbol 8 is stored as 11, next to 12 for a wild.
    for (const int cell : cells) box.bfill[cell] = static_cast<uint8_t>(symbol + 3);
    return box;
}

TEST(PointTables, TheGeneratorGivesTheKnownListsAndBounds) {
    singleton_PointManager& tables = builder();
    const std::array<int, 9> lists{453, 578, 590, 784, 1720, 498, 2239, 2239, 2108};
    const std::array<int, 9> lowest{2, 2, 2, 4, 4, 5, 3, 3, 6};
    for (int symbol = 0; symbol < 9; ++symbol) {
        const auto& table = tables.GetPointTableInstance()[symbol];
        const auto withList = std::ranges::count_if(table, [](const auto& entry) { return !entry.com.empty(); });
        EXPECT_EQ(withList, lists[symbol]) << symbol;
        EXPECT_EQ(tables.MinPoint(symbol), lowest[symbol]) << symbol;
        // Index 3 is the pay for five in a row; for symbol 8 that is 200, so its highest point is
        // 200 * 50 = 10,000.
        EXPECT_EQ(tables.MaxPoint(symbol), singleton_PointManager::ma_Symbol_MatchPoint[symbol][3] * 50) << symbol;
    }
    EXPECT_EQ(tables.list(0, 72).size(), 1288u);
    // Every mask of a list pays its value alone.
    for (const int32_t mask : tables.list(8, 250)) {
        Str_PointBox box;
        for (int cell = 0; cell < 20; ++cell)
            if (mask & (1 << cell)) box.bfill[cell] = 11;
        ASSERT_EQ(tables.evaluate(box).points, 250);
    }
}

TEST(PointTables, LinesPayTheRunFromTheFirstReel) {
    const singleton_PointManager& tables = builder();
    EXPECT_EQ(tables.evaluate(boxOf({0, 1, 2}, 8)).points, 14);  // 8 on line 0, 2 on lines 20, 26 and 46
    EXPECT_EQ(tables.evaluate(boxOf({0, 1, 2}, 0)).points, 2);
    EXPECT_EQ(tables.evaluate(boxOf({1, 2, 3}, 8)).points, 0);  // nothing on reel 0
    Str_PointBox wild = boxOf({0, 1, 2, 3, 4}, 6);
    wild.bfill[2] = 12;
    EXPECT_EQ(tables.evaluate(wild).points, 100 + 1 + 1 + 1);  // the five, and the two-runs of lines 20, 26 and 46
    EXPECT_EQ(tables.GetmatchPoint(8, 3), 200);
    // Indexes 0 to 3, for runs of two to five, have a pay; those outside give -1.
    EXPECT_EQ(tables.GetmatchPoint(8, 4), -1);
    EXPECT_EQ(tables.GetmatchPoint(0, -1), -1);
}

TEST(PointTables, TheBuilderShowsWhatItReportsAndNeverAWildOnTheFirstReel) {
    singleton_PointManager& tables = builder();
    tables.seed(11);
    for (const int64_t target : {2, 3, 7, 14, 35, 49, 50, 99, 150, 250, 499, 777, 1200, 2999, 3000, 4321, 12000}) {
        // The return value is the part of the target that the box does not pay: with target 3 and
        // a rest of 1, the box must pay 2.
        const int64_t rest = tables.MakeAllPointBox(target);
        ASSERT_GE(rest, 0) << target;
        const Str_PointBox& box = tables.GetFinalBoxInstance();
        EXPECT_EQ(tables.evaluate(box).points, target - rest) << target;
        if (target < 3000) EXPECT_LE(rest, 1) << target;
        for (const int cell : {0, 5, 10, 15}) EXPECT_NE(box.bfill[cell], 12) << target;
    }
    // The lowest point of all nine tables is 2, so no box can pay 1 and the builder answers -1.
    EXPECT_EQ(tables.MakeAllPointBox(1), -1);
    EXPECT_EQ(tables.MakeAllPointBox(0), -1);
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(tables.GetProperSymbolForPoint(250), 8);
}

TEST(PointTables, AWildTooManyFailsTheCheck) {
    const singleton_PointManager& tables = builder();
    // Two lions at the top left pay 2 on each of lines 0, 20, 26 and 46.
    Str_PointBox box = boxOf({0, 1}, 8);
    EXPECT_TRUE(tables.Inspect_Correct_Point(box, 8));
    EXPECT_FALSE(tables.Inspect_Correct_Point(box, 7));
    // Cells 5, 6 and 7 are reels 0, 1 and 2 of the second row.
    box.bfill[6] = 12;
    box.bfill[7] = 12;
    box.bfill[5] = 11;
    EXPECT_FALSE(tables.Inspect_Correct_Point(box, 1000));  // wilds met on reels 1 and 2, reel 0 not full
}

TEST(PointTables, FilesAreReadWithinTheirBoundsAndMissingOnesAreMade) {
    slots::PointTable table(4);
    table[2].com = {1 | 2 | 4};
    table[3].com = {8, 16};
    const std::string bytes = slots::writePointTable(table);
    const auto back = slots::readPointTable(bytes);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 4u);
    EXPECT_EQ((*back)[3].com, (std::vector<int32_t>{8, 16}));
    // In turn: one byte short, one byte over, a tag and four bytes with no entries after them, and
    // a changed tag before otherwise whole data.
    for (const std::string& broken : {bytes.substr(0, bytes.size() - 1), bytes + "x",
                                      std::string("ZPT1\xff\xff\xff\x7f"), std::string("ZPT0") + bytes.substr(4)})
        EXPECT_FALSE(slots::readPointTable(broken));
    std::string outside = bytes;
    // The last byte is the top one of the last mask, so 0x10 sets bit 28, while the cells end at
    // bit 19.
    outside[outside.size() - 1] = '\x10';  // a mask beyond the twenty cells
    EXPECT_FALSE(slots::readPointTable(outside));

    TemporaryFolder folder;
    singleton_PointManager fresh;
    ASSERT_TRUE(platform::writeFile(folder.path() / "Symbol_10.bytes", bytes));
    EXPECT_FALSE(fresh.CheckPlatForm_And_ReadData(folder.path()));
    fresh.GetPointTableInstance() = builder().GetPointTableInstance();
    // With the other eight copied, only table 4 is empty; it must be made again and end with the
    // same lowest point, 4, as in the bounds above.
    fresh.GetPointTableInstance()[4].clear();
    fresh.ReQuestMakeStmbolData();
    EXPECT_TRUE(fresh.hasList(4, 4));
    EXPECT_EQ(fresh.MinPoint(4), 4);

    for (int symbol = 0; symbol < 9; ++symbol)
        ASSERT_TRUE(platform::writeFile(folder.path() / slots::kSymbolFileNames[symbol],
                                        slots::writePointTable(builder().GetPointTableInstance()[symbol])));
    singleton_PointManager loaded;
    EXPECT_TRUE(loaded.CheckPlatForm_And_ReadData(folder.path()));
    EXPECT_EQ(loaded.GetPointTableInstance()[7].size(), builder().GetPointTableInstance()[7].size());
}

}  // namespace
}  // namespace zelk::test
