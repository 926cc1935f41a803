/*
 * Places tiles by a running sum of cell widths, then shifts the node's children by the pivot
 * offset.
 */
#include "widgets/grids/number_grid_pk.h"

namespace zelk {
namespace {

bool isComma(const Node& tile) {
    const Ref<NumberType_PK> type = tile.get<NumberType_PK>();
    return type && type->Type_ == NumberType_PK::Type::Comma;
}

}  // namespace

void NumberGrid_PK::ResetPosition(const Children& list) {
    const Cells cells{list.size(), maxPerLine, arrangement == Arrangement::Vertical};
    float x = 0;
    bool afterComma = false;
    for (size_t index = 0; index < list.size(); ++index) {
        const bool comma = isComma(*list[index]);
        // With widths of 0.5 and 0.3 for a comma, the tiles of "1,2" lie at 0.5, 0.8 and 1.1
        // before the shift.
        x += comma || afterComma ? cellWidth_2 : cellWidth;
        list[index]->setPosition(x, -(comma ? cellHeight_2 : cellHeight) * cells.at(index).y);
        afterComma = comma;
    }

    const Vec3 shift(cells.pivotOffset(pivot, {cellWidth, cellHeight}), 0);
    for (const Ref<Node>& tile : node().childRefs()) tile->setPosition(tile->position() - shift);
}

}  // namespace zelk
