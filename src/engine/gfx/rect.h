#pragma once

#include "engine/core/math.h"

namespace zelk::engine {

// An upright rectangle, y up: `min` is its bottom left corner.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect centred(Vec2 size, Vec2 centre = Vec2(0)) { return {centre - size / 2.0f, centre + size / 2.0f}; }
    static Rect unit() { return {Vec2(0), Vec2(1)}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0f; }
    // The point that lies these fractions of the way from `min` to `max`.
    Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect grown(Vec2 margin) const { return {min - margin, max + margin}; }
    Rect moved(Vec2 offset) const { return {min + offset, max + offset}; }
    Rect intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect united(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    // The upright box round this rectangle once it is transformed.
    Rect transformed(const Mat4& matrix) const {
        const Vec2 middle = matrix * Vec4(centre(), 0, 1);
        return centred(glm::abs(Vec2(matrix[0])) * size().x + glm::abs(Vec2(matrix[1])) * size().y, middle);
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace zelk::engine
