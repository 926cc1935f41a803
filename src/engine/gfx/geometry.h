#pragma once

#include <vector>

#include "engine/gfx/draw_list.h"

namespace zelk::engine {

// Upright faces -z, like all on the canvas. Floor faces +y, and reads the right way up from the +z side of a table:
// its right is -x and its top is -z.
enum class Plane { Upright, Floor };

// Triangles, centred on the origin. Sizes are the picture's width and height, then the thickness.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;

    static Geometry quad(Vec2 size, Plane plane, int columns = 1, int rows = 1);
    // A chip and a plaque: the picture is on both faces, and its rim runs down the sides.
    static Geometry disc(Vec3 size, Plane plane);
    static Geometry box(Vec3 size, Plane plane);
};

}  // namespace zelk::engine
