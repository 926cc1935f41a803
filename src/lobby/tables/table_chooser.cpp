/*
 * Picks the table a player is sent to out of a list of summaries. A table must first pass every
 * condition of the wish in suits; SortTableDataInfo then ranks those that pass, and chooseTable
 * keeps the best in one pass without sorting.
 */
#include "lobby/tables/table_chooser.h"

namespace zelk {
namespace {

constexpr int64_t kPlainLimit = 1;

template <class T>
bool meets(const std::optional<T>& wanted, const T& value) {
    return !wanted || *wanted == value;
}

// Any limit above 0 counts as limited, so a table with limit 0 meets Unlimited and fails Limited.
bool meets(LimitKind wanted, int64_t betLimit) {
    return wanted == LimitKind::Any || (wanted == LimitKind::Limited) == (betLimit > 0);
}

bool suits(const TableSummary& table, const TableWish& wish) {
    // An exceptIndex left out equals no index, so it excludes nothing.
    if (table.RoomType_ != wish.roomType || table.TableIndex_ == wish.exceptIndex) return false;
    if (table.PlayerCount_ >= table.seats || (wish.needsCompany && table.PlayerCount_ < 1)) return false;
    return meets(wish.limit, table.BetLimit_) && meets(wish.exactLimit, table.BetLimit_) &&
           meets(wish.seats, table.seats) && meets(wish.decks, table.decks) && meets(wish.openType, table.OpenType_) &&
           meets(wish.super6, table.Super6_);
}

}  // namespace

bool SortTableDataInfo(const TableSummary& a, const TableSummary& b) {
    if (a.PlayerCount_ != b.PlayerCount_) return a.PlayerCount_ > b.PlayerCount_;
    return a.TableIndex_ < b.TableIndex_;
}

std::optional<TableSummary> chooseTable(std::span<const TableSummary> tables, const TableWish& wish) {
    std::optional<TableSummary> best;
    for (const TableSummary& table : tables) {
        if (suits(table, wish) && (!best || SortTableDataInfo(table, *best))) best = table;
    }
    return best;
}

std::optional<TableSummary> chooseHoldemTable(std::span<const TableSummary> tables, const TableWish& wish) {
    const std::optional<TableSummary> fullest = chooseTable(tables, wish);
    if (!fullest || fullest->PlayerCount_ > 0) return fullest;

    // The fullest match is empty, so all matches are. The other conditions still hold: a wish for
    // Unlimited rejects limit 1, and value_or falls back to the first choice.
    TableWish plain = wish;
    plain.exactLimit = kPlainLimit;
    return chooseTable(tables, plain).value_or(*fullest);
}

}  // namespace zelk
