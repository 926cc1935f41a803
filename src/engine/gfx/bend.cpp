/*
 * Bends a flat mesh by cutting it first and moving it afterwards. Each triangle's corners carry
 * their distance from the start of the curve, and cuts at evenly spaced distances split it into
 * convex pieces, which become fans with vertices of their own. Once all triangles are cut, each
 * vertex is darkened by how far it has turned and carried onto the curve by the same formula that
 * bends a single point.
 */
#include "engine/gfx/bend.h"

#include <algorithm>
#include <limits>

namespace zelk::engine {
namespace {

constexpr int kStrips = 10;
constexpr float kMinLength = 1e-4f;
constexpr float kMinRadians = 1e-3f;
// How much darker the mesh is where it stands on edge, which is what makes the curl readable with no lights.
constexpr float kShade = 0.3f;

struct Corner {
    Vertex vertex;
    float distance;
};

using Polygon = std::vector<Corner>;

// The two corners must lie on different sides of the cut, as cutOff sees to, or the division could
// be by zero.
Corner between(const Corner& a, const Corner& b, float distance) {
    const float t = (distance - a.distance) / (b.distance - a.distance);
    return {{glm::mix(a.vertex.position, b.vertex.position, t), glm::mix(a.vertex.uv, b.vertex.uv, t),
             mix(a.vertex.color, b.vertex.color, t)},
            distance};
}

// Returns the part of the polygon before that distance, and leaves the rest in it.
Polygon cutOff(Polygon& polygon, float distance) {
    Polygon before;
    Polygon after;
    for (size_t at = 0; at < polygon.size(); ++at) {
        const Corner& corner = polygon[at];
        const Corner& next = polygon[(at + 1) % polygon.size()];
        (corner.distance < distance ? before : after).push_back(corner);
        // An edge that crosses the cut gives both parts the same new corner, so that no gap opens
        // between them.
        if ((corner.distance < distance) == (next.distance < distance)) continue;
        before.push_back(between(corner, next, distance));
        after.push_back(before.back());
    }
    polygon = std::move(after);
    return before;
}

void addFan(Geometry& geometry, const Polygon& polygon) {
    const size_t first = geometry.vertices.size();
    // Indices have 16 bits, so a piece that would take the mesh past 65535 vertices is left out
    // whole.
    if (first + polygon.size() > std::numeric_limits<uint16_t>::max()) return;
    for (const Corner& corner : polygon) geometry.vertices.push_back(corner.vertex);
    for (size_t at = first + 2; at < geometry.vertices.size(); ++at) {
        for (const size_t index : {first, at - 1, at}) geometry.indices.push_back(index);
    }
}

}  // namespace

Vec3 Bend::direction() const {
    return {std::sin(glm::radians(axisRotation)), 0, -std::cos(glm::radians(axisRotation))};
}

float Bend::length() const {
    // Never zero, since turnAt and the radius divide by it or by what comes of it.
    return std::max(to - from, kMinLength);
}

float Bend::distanceOf(Vec3 point) const {
    return glm::dot(point, direction()) - centre - from;
}

float Bend::turnAt(float distance) const {
    return glm::radians(angle) * std::clamp(distance / length(), 0.0f, 1.0f);
}

Vec3 Bend::applyTo(Vec3 point) const {
    const float distance = distanceOf(point);
    if (distance <= 0 || std::abs(glm::radians(angle)) < kMinRadians) return point;

    // An angle of 90 over a length of 0.1 gives a radius of about 0.064, and a point at distance
    // 0.1 and height 0 ends 0.064 along and 0.064 up. A negative angle makes radius and turn
    // negative, which curls it down.
    const float radius = length() / glm::radians(angle);
    const float turn = turnAt(distance);
    const float straight = std::max(distance - length(), 0.0f);
    const float along = (radius - point.y) * std::sin(turn) + straight * std::cos(turn);
    const float up = radius - (radius - point.y) * std::cos(turn) + straight * std::sin(turn);
    return Vec3(point.x, up, point.z) + direction() * (along - distance);
}

Geometry Bend::applyTo(const Geometry& flat) const {
    Geometry bent;
    for (size_t at = 0; at + 2 < flat.indices.size(); at += 3) {
        Polygon rest;
        for (const uint16_t index : std::span(flat.indices).subspan(at, 3)) {
            rest.push_back({flat.vertices.at(index), distanceOf(flat.vertices.at(index).position)});
        }
        // Strip 0 cuts off what lies before the curve, and what is left after the last is the
        // straight end.
        for (int strip = 0; strip <= kStrips; ++strip) addFan(bent, cutOff(rest, length() * strip / kStrips));
        addFan(bent, rest);
    }
    for (Vertex& vertex : bent.vertices) {
        // Must come before the move, as the distance is that on the flat mesh. The shade is
        // deepest at a quarter turn, 0.7 of the colour, and gone again at a half.
        const float light = 1 - kShade * std::pow(std::sin(turnAt(distanceOf(vertex.position))), 2.0f);
        vertex.color = vertex.color * Color{light, light, light};
        vertex.position = applyTo(vertex.position);
    }
    return bent;
}

}  // namespace zelk::engine
