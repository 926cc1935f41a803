/*
 * Turns the results of a shoe into cells on one road. Add picks the rule for the road's type, the
 * rule chooses a cell, and place records it and moves the cursor below it. Each choice depends on
 * the marks before it, so results must be added in order, each once.
 */
#include "games/baccarat/model/road.h"

namespace zelk {
namespace {

constexpr int kPairs = toInt(WININFO::PP) | toInt(WININFO::BP);
constexpr int kSides = toInt(WININFO::PLAYER) | toInt(WININFO::BANKER);

// How many streaks a derived road looks back.
constexpr int lookBack(BOARD_TYPE type) {
    // Gives 1, 2 and 3 for GUN_1 to GUN_3, which must therefore follow ORI directly.
    return toInt(type) - toInt(BOARD_TYPE::ORI);
}

}  // namespace

std::optional<RoadMark> Road::Add(const B_1& b_1, int indicator) {
    const B_Result result = b_1.GetWinInfo(indicator);
    if (result.Result_ == 0) return std::nullopt;
    if (type_ == BOARD_TYPE::ORI) return Add_O(result);
    if (type_ == BOARD_TYPE::NORMAL) return Add_N(result);
    // A derived mark judges a step between two results, so the first result has none.
    if (indicator < 1 || !result.isDecided()) return std::nullopt;
    return Add_G(b_1.Get_Gun_Mark(indicator - 1, lookBack(type_)));
}

std::optional<RoadMark> Road::Add_O(B_Result result) {
    if (!result.isDecided() && !showsTies_) return std::nullopt;
    return place(cellInStreaks(result), result);
}

std::optional<RoadMark> Road::Add_G(DerivedMark mark) {
    if (mark == DerivedMark::None) return std::nullopt;
    const WININFO colour = mark == DerivedMark::Orderly ? WININFO::BANKER : WININFO::PLAYER;
    const B_Result result{static_cast<uint8_t>(colour)};
    return place(cellInStreaks(result), result);
}

std::optional<RoadMark> Road::Add_N(B_Result result) {
    return place(indi_y_ == MaxY_ ? RoadCell{indi_x_ + 1, 0} : RoadCell{indi_x_, indi_y_}, result);
}

std::optional<RoadMark> Road::place(RoadCell cell, B_Result result) {
    // A full road drops the mark and leaves the cursor where it was.
    if (cell.x >= MaxX_) return std::nullopt;
    Score_1_[cell.x][cell.y] = result.Result_;
    // Ties are not remembered, so a streak goes on across them.
    if (result.isDecided()) before_ = result;
    indi_x_ = cell.x;
    indi_y_ = cell.y + 1;
    return RoadMark{cell, result};
}

RoadCell Road::cellInStreaks(B_Result result) const {
    if (indi_x_ == 0 && indi_y_ == 0) return {0, 0};
    if (!result.isDecided()) return _Go_SameLine(result.Result_, false);
    if (!before_ || (before_->Result_ & result.Result_ & kSides) != 0) return _Go_SameLine(result.Result_, true);
    return {find_empty_zero(0), 0};
}

RoadCell Road::_Go_SameLine(uint8_t WinInfo, bool CheckUnder) const {
    const int x = indi_x_;
    const int y = indi_y_;
    const bool blocked = y == MaxY_ || at(x, y) != 0;
    // A streak must not run into an older tail of its own colour: the two would read as one.
    const bool touchesTail = (at(x, y + 1) & WinInfo) != 0 || (at(x - 1, y) & WinInfo & ~kPairs) != 0;
    // The cursor is one below the newest mark, so y - 1 is that mark's row: after (3, 5) comes (4,
    // 5).
    if (blocked || (CheckUnder && touchesTail)) return {x + 1, y - 1};
    return {x, y};
}

// Searches from the right, so the new column lies beyond every mark in that row. A full row gives
// MaxX_, which place refuses.
int Road::find_empty_zero(int y) const {
    int x = MaxX_;
    while (x > 0 && at(x - 1, y) == 0) --x;
    return x;
}

uint8_t Road::at(int x, int y) const {
    return x >= 0 && y < MaxY_ ? Score_1_[x][y] : 0;
}

}  // namespace zelk
