/*
 * Finds the box under a screen point by casting a ray. pickCollider tries the cameras from last to
 * first against one shared draw order and stops at the first that has a hit. Within a camera, each
 * live box on its layers is tested in its own node's space, and the nearest entry wins.
 */
#include "engine/input/collider.h"

#include <algorithm>
#include <limits>

#include "engine/gfx/drawable.h"

namespace zelk::engine {
namespace {

// Hits this close together are level, and the one that is drawn later wins.
constexpr float kLevel = 1e-4f;

Ref<BoxCollider> nearestHit(const Camera& camera, const Ray& ray, const std::vector<PlacedNode>& nodes) {
    Ref<BoxCollider> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const PlacedNode& placed : nodes) {
        if (!camera.layers.has(placed.node->layer())) continue;
        for (const auto& component : placed.node->components()) {
            auto* collider = dynamic_cast<BoxCollider*>(component.get());
            const std::optional<float> distance = collider && collider->live() ? collider->hit(ray) : std::nullopt;
            // With the nearest at 5, a later box at 5.00005 still replaces it, while one at 5.001
            // is passed over.
            if (!distance || *distance > nearestDistance + kLevel) continue;
            nearest = collider;
            nearestDistance = *distance;
        }
    }
    return nearest;
}

}  // namespace

std::optional<float> BoxCollider::hit(const Ray& ray) const {
    // A node scaled to 0 along an axis has no inverse matrix, so its box can't be hit.
    if (glm::determinant(node().worldMatrix()) == 0) return std::nullopt;
    const Mat4 toLocal = glm::inverse(node().worldMatrix());
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - centre;
    // The 0 leaves out translation. The direction isn't normalised, so distances stay in the world
    // ray's measure and compare between nodes of different scale.
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);
    const Vec3 half = glm::abs(size) / 2.0f;

    // Starting at 0 rejects boxes behind the origin; a ray that begins inside a box hits at 0.
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float low = (-half[axis] - origin[axis]) / direction[axis];
        const float high = (half[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    // Equality counts, so a flat box can be hit: with half 0, origin -5 and direction 1, both are
    // 5.
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Ref<BoxCollider> pickCollider(Vec2 screenPoint) {
    const std::vector<Ref<Camera>> cameras = Camera::all();
    if (cameras.empty()) return {};
    const std::vector<PlacedNode> nodes = drawOrder();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if (Ref<BoxCollider> hit = nearestHit(**camera, (*camera)->rayThrough(screenPoint), nodes)) return hit;
    }
    return {};
}

}  // namespace zelk::engine
