/*
 * Fills rows the layout already has: marked 2 lights Row_1, and rows past the last line keep
 * whatever they showed before.
 */
#include "games/common/view/rank_rows.h"

#include <fmt/format.h>

namespace zelk {

void showRankRows(const ui::Layout& view, std::span<const std::string> lines, int marked) {
    for (size_t line = 0; line < lines.size(); ++line) {
        const std::string row = fmt::format("Rows_/Row_{}", line);
        view.setText(row + "/Text", lines[line]);
        view.show(row + "/Chosen", static_cast<int>(line) + 1 == marked);
    }
}

}  // namespace zelk
