/*
 * Recomputes the cell width on each late update and lays the grid out again only when it changes.
 */
#include "lobby/dock_row.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/gfx/screen.h"
#include "ui/grid.h"

namespace zelk {
namespace {

constexpr float kScreenMargin = 36;

}  // namespace

void DockRow::spread() {
    const auto shown = std::ranges::count_if(node().children(), &Node::activeSelf);
    if (shown == 0) return;

    // Canvas 1280, row at x -200 and five buttons: 404 / 5 floors to 80.
    const float room = engine::screen().canvas().x / 2 - std::abs(node().position().x) - kScreenMargin;
    const float cellWidth = std::floor(room / static_cast<float>(shown));
    const auto grid = node().get<ui::Grid>();
    if (std::exchange(grid->cell.x, cellWidth) != cellWidth) grid->reposition();
}

}  // namespace zelk
