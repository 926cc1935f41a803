/*
 * Reduces the nine-slice and four-corner calls to the virtual triangles(), quad() and covers(), so
 * a list that overrides only those handles them too. A sliced box becomes a grid of sixteen
 * corners, which is drawn first and then reported as covering.
 */
#include "engine/gfx/draw_list.h"

namespace zelk::engine {
namespace {

using Cuts = DrawList::SliceLines;

// Only positions are squeezed, never uv: from 0 to 100 with borders 10 and 20, native size 50 and
// squeeze 1, the lines lie at 0, 10, 80, 100 and at uv 0, 0.2, 0.6, 1.
Cuts cut(float from, float to, float lowBorder, float highBorder, float native, float squeeze) {
    return {{from, from + lowBorder * squeeze, to - highBorder * squeeze, to},
            {0, lowBorder / native, 1 - highBorder / native, 1}};
}

// Corners 3, 7 and 11 end their rows and start no slice.
constexpr auto kSliceIndices = [] {
    std::array<uint16_t, 9 * 6> indices{};
    size_t at = 0;
    for (const int corner : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
        for (const int step : {0, 1, 5, 0, 5, 4}) indices[at++] = corner + step;
    }
    return indices;
}();

}  // namespace

void DrawList::quad(const Texture& texture, const std::array<Vertex, 4>& corners, const Paint& paint) {
    triangles(texture, corners, kQuadIndices, paint);
}

void DrawList::sliced(const Texture& texture, const Rect& box, const Paint& paint) {
    if (!texture || box.empty()) return;
    const Borders borders = texture.borders();
    if (!borders.any()) return quad(texture, box, paint);

    // One factor for both axes keeps round corners round.
    const Vec2 fixed(borders.left + borders.right, borders.top + borders.bottom);
    // 1 where the borders fit; borders of 40 in a box of 20 give 0.5. The box is not empty, so
    // nothing divides by zero.
    const Vec2 room = box.size() / glm::max(fixed, box.size());
    const float squeeze = std::min(room.x, room.y);
    const Cuts x = cut(box.min.x, box.max.x, borders.left, borders.right, texture.size().x, squeeze);
    // Bottom comes before top, as y and uv both run upwards.
    const Cuts y = cut(box.min.y, box.max.y, borders.bottom, borders.top, texture.size().y, squeeze);
    std::array<Vertex, 16> grid;
    for (size_t at = 0; at < grid.size(); ++at) {
        grid[at] = {{x.position[at % 4], y.position[at / 4], 0}, {x.uv[at % 4], y.uv[at / 4]}};
    }
    slices(texture, grid, paint);
    coversSliced(texture, x, y, paint);
}

void DrawList::slices(const Texture& texture, const std::array<Vertex, 16>& grid, const Paint& paint) {
    triangles(texture, grid, kSliceIndices, paint);
}

void DrawList::coversSliced(const Texture& texture, const SliceLines& x, const SliceLines& y, const Paint& paint) {
    covers(texture, {{x.position[1], y.position[1]}, {x.position[2], y.position[2]}}, paint,
           {{x.uv[1], y.uv[1]}, {x.uv[2], y.uv[2]}});
}

}  // namespace zelk::engine
