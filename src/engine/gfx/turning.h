#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/frame_changes.h"

namespace zelk::engine {

// A convex part of the screen: where a * x + b * y + c >= 0 for each of its sides, (a, b, c), x and y in pixels.
struct ConvexArea {
    std::vector<glm::dvec3> sides;
    // Round all of it.
    PixelBox box;
};

// The sides of a box, which lie on the edges of pixels.
std::vector<glm::dvec3> sidesOf(const PixelBox& box);

// The corners of the part of a convex polygon on the inner side of every side, in order.
std::vector<glm::dvec2> clipped(std::vector<glm::dvec2> corners, std::span<const glm::dvec3> sides);

// Where pixels can change as the spokes turn from `was` to `now`: a thin band along each edge, from its old place to
// its new one and as wide as the reach on either side, and a box round the centre, where the bands would meet. No two
// of them share a pixel: where two meet, they meet on a line along the edges of pixels. None when the spokes moved
// otherwise, or turned so far that bands would overlap.
std::optional<std::vector<ConvexArea>> turnedAreas(const Spokes& was, const Spokes& now);

}  // namespace zelk::engine
