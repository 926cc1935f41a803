/*
 * Keeps the results in order and also sorts them into columns, a new one starting whenever the
 * winning side changes; ties only raise a count on the latest cell. Add has to be fed the oldest
 * result first, since each decided result settles the Change_Type_ of the cell before it, which
 * Get_Gun_Mark later compares between columns.
 */
#include "games/baccarat/model/b_1.h"

#include <algorithm>
#include <ranges>

namespace zelk {

void B_1::Add(SCORE_DATA score) {
    const B_Result result{score.WinInfo_, score.WinNumber_};
    Score_1_.push_back(result);
    // Ties before the first decided result wait in openingTies_ and go to the first cell.
    if (!result.isDecided()) {
        ++(Score_Ori_.empty() ? openingTies_ : Score_Ori_.back().back().TieCount_A_);
        return;
    }

    if (Score_Ori_.empty()) {
        Score_Ori_.push_back({B_Result_Ori{.TieCount_A_ = openingTies_}});
    } else {
        const bool changes = IsNeedChangeCol(Before_Mark_, result.Result_);
        Score_Ori_.back().back().Change_Type_ = changes ? Step::Changed : Step::Continued;
        if (changes) Score_Ori_.emplace_back();
        Score_Ori_.back().emplace_back();
    }
    Before_Mark_ = result.Result_;
}

B_1 B_1::firstResults(int count) const {
    B_1 earlier;
    for (const B_Result& result : Score_1_ | std::views::take(count)) earlier.Add({result.Result_, result.Number_});
    return earlier;
}

B_Result B_1::GetWinInfo(int index) const {
    return index >= 0 && index < std::ssize(Score_1_) ? Score_1_[index] : B_Result{};
}

DerivedMark B_1::Get_Gun_Mark(int tar_index, int minusline) const {
    const std::optional<RoadCell> cell = _Get_Pos_By_Indi(tar_index);
    if (!cell || cell->x < minusline) return DerivedMark::None;

    const Step step = Score_Ori_[cell->x][cell->y].Change_Type_;
    // The latest cell stays pending until the next decided result, so it has no mark yet.
    if (step == Step::Pending) return DerivedMark::None;

    const auto& earlier = Score_Ori_[cell->x - minusline];
    // A row below the end of the earlier column counts as Continued.
    const Step reference = cell->y < std::ssize(earlier) ? earlier[cell->y].Change_Type_ : Step::Continued;
    return step == reference ? DerivedMark::Orderly : DerivedMark::Choppy;
}

float B_1::rate(WININFO flag, int count) const {
    const auto matches = std::ranges::count_if(Score_1_ | std::views::take(count),
                                               [flag](const B_Result& result) { return result.has(flag); });
    return 100.0f / static_cast<float>(count) * static_cast<float>(matches);
}

bool B_1::IsNeedChangeCol(uint8_t before_v, uint8_t now_v) {
    return !B_Result{static_cast<uint8_t>(before_v & now_v)}.isDecided();
}

std::optional<RoadCell> B_1::_Get_Pos_By_Indi(int indi) const {
    int passed = 0;
    for (int x = 0; x < std::ssize(Score_Ori_); ++x) {
        for (int y = 0; y < std::ssize(Score_Ori_[x]); ++y) {
            // A cell covers its own result and its ties. For player, tie, tie, banker, index 2
            // lies in the first column and index 3 in the second.
            passed += 1 + Score_Ori_[x][y].TieCount_A_;
            if (passed > indi) return RoadCell{x, y};
        }
    }
    return std::nullopt;
}

}  // namespace zelk
