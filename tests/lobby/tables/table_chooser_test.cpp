/*
 * Checks how a table is picked from a list of summaries: by a stated wish in the first test, and
 * by the Holdem preference for company in the second. Both read the choice through indexOf, which
 * turns an empty optional into 0, an index that none of the listed tables has.
 */
#include "lobby/tables/table_chooser.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelk {
namespace {

constexpr int kNone = 0;

int indexOf(const std::optional<TableSummary>& table) {
    return table ? table->TableIndex_ : kNone;
}

TEST(TableChooser, TakesTheFullestTableWithASeatThatMeetsTheWish) {
    // Index, room, players, seats, limit.
    const std::vector<TableSummary> tables{{7, 1, 3, 6, 100}, {2, 1, 3, 6, 100}, {9, 1, 6, 9, 0},
                                           {1, 1, 6, 6, 100}, {4, 2, 0, 6, 100}, {5, 3, 6, 6, 0}};
    // Tables 7 and 2 tie at three players and 2 wins, though listed later. Table 1 is full at 6 of
    // 6, so it never counts.
    const std::pair<TableWish, int> cases[] = {
        {{.roomType = 1}, 9},
        {{.roomType = 1, .limit = LimitKind::Limited}, 2},
        {{.roomType = 1, .seats = 6, .exceptIndex = 2}, 7},
        {{.roomType = 1, .limit = LimitKind::Unlimited, .seats = 6}, kNone},
        {{.roomType = 2}, 4},
        {{.roomType = 2, .needsCompany = true}, kNone},
        {{.roomType = 3}, kNone},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(indexOf(chooseTable(tables, each.first)), each.second) << "case " << &each - cases;
    }
}

TEST(TableChooser, HoldemPrefersCompanyThenAPlainLimit) {
    std::vector<TableSummary> tables{{1, 1, 0, 6, 500}, {2, 1, 0, 6, 1}, {3, 1, 1, 6, 0}};
    for (const int expected : {3, 2, 1}) {
        EXPECT_EQ(indexOf(chooseHoldemTable(tables, {.roomType = 1})), expected);
        // Drops the table just chosen, so the next round must settle for the next best.
        tables.pop_back();
    }
}

}  // namespace
}  // namespace zelk
