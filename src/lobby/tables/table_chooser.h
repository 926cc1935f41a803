#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "foundation/enums/card_open_type.h"

namespace zelk {

// An open table of any game, as the lists show it and the chooser weighs it.
struct TableSummary {
    int TableIndex_ = 0;
    int RoomType_ = 0;
    int PlayerCount_ = 0;
    int seats = 0;
    int64_t BetLimit_ = 0;  // the poker games; 0 for none
    int decks = 0;          // Blackjack
    CARD_OPEN_TYPE OpenType_ = CARD_OPEN_TYPE::NONE;
    bool Super6_ = false;
};

enum class LimitKind { Any, Limited, Unlimited };

// What a player asks of a table. A wish that is left out is met by every table.
struct TableWish {
    int roomType = 0;
    LimitKind limit = LimitKind::Any;
    std::optional<int64_t> exactLimit{};
    std::optional<int> seats{};
    std::optional<int> decks{};
    std::optional<CARD_OPEN_TYPE> openType{};
    std::optional<bool> super6{};
    std::optional<int> exceptIndex{};
    bool needsCompany = false;
};

// The order of preference: more players first, then the lower index.
bool SortTableDataInfo(const TableSummary& a, const TableSummary& b);

// The fullest table that meets the wish and has a free seat.
std::optional<TableSummary> chooseTable(std::span<const TableSummary> tables, const TableWish& wish);

// The same, except that of empty tables a plain limit table comes first.
std::optional<TableSummary> chooseHoldemTable(std::span<const TableSummary> tables, const TableWish& wish);

}  // namespace zelk
