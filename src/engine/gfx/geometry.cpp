/*
 * Builds indexed triangle meshes for flat quads and for discs and boxes with thickness. Shapes are
 * laid out in right, up and viewer terms, and `inPlane` alone turns them into the chosen plane.
 * Discs and boxes differ only in the outline they hand to `prism`, while quads make their own
 * grid.
 */
#include "engine/gfx/geometry.h"

#include <numbers>
#include <stdexcept>

namespace zelk::engine {
namespace {

constexpr int kMaxSegments = 128;
constexpr int kDiscSides = 32;
// A side takes its colours from this far out in the picture: within the rim, clear of any soft edge.
constexpr float kRimSample = 0.9f;
// There are no lights, so sides are shaded as if lit from the front.
constexpr Color kSideTop{0.86f, 0.86f, 0.86f};
constexpr Color kSideFoot{0.5f, 0.5f, 0.5f};

// `point` is right, up and towards the viewer.
Vec3 inPlane(Vec3 point, Plane plane) {
    // Both cases mirror the axes, so a winding faces the same way in either plane; changing one
    // sign would turn that plane's triangles round. Lying flat, up (0, 1, 0) becomes (0, 0, -1).
    return plane == Plane::Upright ? Vec3(point.x, point.y, -point.z) : Vec3(-point.x, point.z, -point.y);
}

void addTriangle(Geometry& geometry, int a, int b, int c) {
    for (const int index : {a, b, c}) geometry.indices.push_back(index);
}

// `outline` runs anticlockwise, within -0.5 to 0.5.
Geometry prism(const std::vector<Vec2>& outline, Vec3 size, Plane plane) {
    // Also the stride: each outline point adds four vertices in this order, since its faces and
    // sides need different picture places and colours.
    enum Ring { kFront, kBack, kTop, kFoot, kRings };
    Geometry geometry;
    for (const Vec2 point : outline) {
        const Vec3 front = inPlane(Vec3(point, 0.5f) * size, plane);
        const Vec3 back = inPlane(Vec3(point, -0.5f) * size, plane);
        const Vec2 rim = point * kRimSample + 0.5f;
        geometry.vertices.push_back({front, point + 0.5f});
        // Mirrored, so the picture is not reversed when seen from behind.
        geometry.vertices.push_back({back, Vec2(-point.x, point.y) + 0.5f});
        geometry.vertices.push_back({front, rim, kSideTop});
        geometry.vertices.push_back({back, rim, kSideFoot});
    }
    const int count = std::ssize(geometry.vertices);
    for (int at = 0; at < count; at += kRings) {
        // Wraps to the first point, so an outline must not repeat it at its end.
        const int next = (at + kRings) % count;
        addTriangle(geometry, at + kFoot, next + kFoot, next + kTop);
        addTriangle(geometry, at + kFoot, next + kTop, at + kTop);
        // The faces are fans from the first point, which needs a convex outline; triangles
        // touching it here would have no area.
        if (at == 0 || next == 0) continue;
        addTriangle(geometry, kFront, at + kFront, next + kFront);
        addTriangle(geometry, kBack, next + kBack, at + kBack);
    }
    return geometry;
}

}  // namespace

Geometry Geometry::quad(Vec2 size, Plane plane, int columns, int rows) {
    if (std::min(columns, rows) < 1 || std::max(columns, rows) > kMaxSegments) {
        throw std::runtime_error("A quad has 1 to 128 segments each way");
    }
    Geometry geometry;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const int at = std::ssize(geometry.vertices);
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            geometry.vertices.push_back({inPlane({(uv - 0.5f) * size, 0}, plane), uv});
            if (row == rows || column == columns) continue;
            // With 2 columns, vertex 0 has 3 above it, giving triangles 0, 1, 4 and 0, 4, 3; rows
            // not yet added are named ahead.
            const int above = at + columns + 1;
            addTriangle(geometry, at, at + 1, above + 1);
            addTriangle(geometry, at, above + 1, above);
        }
    }
    return geometry;
}

Geometry Geometry::disc(Vec3 size, Plane plane) {
    std::vector<Vec2> outline;
    for (int side = 0; side < kDiscSides; ++side) {
        const float angle = 2 * std::numbers::pi_v<float> * side / kDiscSides;
        outline.push_back(Vec2(std::cos(angle), std::sin(angle)) / 2.0f);
    }
    return prism(outline, size, plane);
}

Geometry Geometry::box(Vec3 size, Plane plane) {
    return prism({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, size, plane);
}

}  // namespace zelk::engine
