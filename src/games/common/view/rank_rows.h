#pragma once

#include <span>
#include <string>

#include "ui/layout.h"

namespace zelk {

// Writes the lines of a hand-rank window on its rows "Rows_/Row_0"... and lights the row of the marked line, 1 for
// the first, 0 for none.
void showRankRows(const ui::Layout& view, std::span<const std::string> lines, int marked);

}  // namespace zelk
