#pragma once

#include "widgets/grids/node_grid.h"

namespace zelk {

// What a digit tile shows.
class NumberType_PK : public Component {
public:
    enum class Type { Number, Comma };
    static constexpr int32_t kNoDigit = -1;

    Type Type_ = Type::Number;
    int32_t nNumber = kNoDigit;
};

// Lines digit tiles up along x, with narrower cells on both sides of a comma. The first lies one cell from the origin.
class NumberGrid_PK : public NodeGrid {
public:
    enum class Arrangement { Horizontal, Vertical };

    NumberGrid_PK() { hideInactive = true; }

    void ResetPosition(const Children& list) override;

    Arrangement arrangement = Arrangement::Horizontal;
    Pivot pivot = Pivot::Center;
    int maxPerLine = 0;
    float cellWidth = 0.5f;
    float cellHeight = 1;
    // A comma's cell.
    float cellWidth_2 = 0.5f;
    float cellHeight_2 = 1;
};

}  // namespace zelk
