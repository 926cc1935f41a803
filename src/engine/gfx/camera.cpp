/*
 * Keeps a list of the cameras that have awoken and converts points between world, screen and
 * canvas. Both directions go through the camera's own space, where z is the distance ahead, and
 * scale by half the view's size at that distance. Picking a camera for a layer and listing the
 * live ones share that list, whose order settles equal depths.
 */
#include "engine/gfx/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/gfx/screen.h"

namespace zelk::engine {
namespace {

constexpr float kMinDepth = 1e-6f;

// Every camera that exists, oldest first. It holds only Refs, so it empties with the world.
std::vector<Ref<Camera>>& existing() {
    static std::vector<Ref<Camera>> cameras;
    // Each call may erase entries, so the list must not be asked for again while it is being
    // walked.
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera; });
    return cameras;
}

Vec3 toView(const Node& eye, Vec3 worldPoint) {
    return glm::inverse(eye.worldRotation()) * (worldPoint - eye.worldPosition());
}

// Half the width and height of what the camera sees at that distance.
Vec2 halfView(const Camera& camera, float distance) {
    const bool flat = camera.orthographicSize > 0;
    const float up = flat ? camera.orthographicSize : std::tan(glm::radians(camera.fieldOfView) / 2) * distance;
    return {up * screen().aspect(), up};
}

}  // namespace

void Camera::awake() {
    existing().emplace_back(this);
}

std::vector<Ref<Camera>> Camera::all() {
    std::vector<Ref<Camera>> cameras = existing();
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera->live(); });
    // Sorts a copy and keeps cameras of equal depth oldest first, so the later one comes last,
    // which is also the one that forLayer picks.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

Ref<Camera> Camera::forLayer(int layer) {
    // Being live counts before depth: a live camera at depth -100 beats one at 5 that is not live.
    const auto rank = [](const Ref<Camera>& camera) { return std::pair(camera->live(), camera->depth); };
    Ref<Camera> best;
    for (const Ref<Camera>& camera : existing()) {
        if (camera->layers.has(layer) && (!best || rank(camera) >= rank(best))) best = camera;
    }
    return best;
}

Layers Camera::claimedLayers() {
    Layers claimed;
    // Cameras that are not live claim their layers too.
    for (const Ref<Camera>& camera : existing()) claimed.add(camera->layers);
    return claimed;
}

Mat4 Camera::viewProjection() const {
    // Applied to a point from right to left: moved to the camera's origin first, then turned.
    const Mat4 view = glm::translate(glm::mat4_cast(glm::inverse(node().worldRotation())), -node().worldPosition());
    const Vec2 half = halfView(*this, nearPlane);
    if (orthographicSize > 0) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) * view;
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), screen().aspect(), nearPlane, farPlane) * view;
}

Vec3 Camera::worldToScreen(Vec3 worldPoint) const {
    const Vec3 seen = toView(node(), worldPoint);
    // A depth too near zero is replaced for the division alone; the z returned is the true one.
    // Behind a perspective camera z is negative, which mirrors the point, so callers must look at
    // z before they trust x and y.
    const Vec2 across = Vec2(seen) / halfView(*this, std::abs(seen.z) < kMinDepth ? kMinDepth : seen.z);
    return {(across + 1.0f) / 2.0f * screen().pixels(), seen.z};
}

Vec3 Camera::screenToWorld(Vec3 screenPoint) const {
    // From pixels to -1 to 1: x of 750 on a screen 1000 wide gives 0.5.
    const Vec2 across = Vec2(screenPoint) / screen().pixels() * 2.0f - 1.0f;
    return node().worldPosition() +
           node().worldRotation() * Vec3(across * halfView(*this, screenPoint.z), screenPoint.z);
}

Vec2 Camera::worldToCanvas(Vec3 worldPoint) const {
    return screen().toCanvas(worldToScreen(worldPoint));
}

Ray Camera::rayThrough(Vec2 screenPoint) const {
    // Two points of the same pixel give the direction, which holds for an orthographic camera too,
    // whose rays are parallel. Distances along the ray count from the near plane, and farPlane
    // must lie beyond nearPlane.
    const Vec3 origin = screenToWorld({screenPoint, nearPlane});
    return {origin, glm::normalize(screenToWorld({screenPoint, farPlane}) - origin)};
}

Vec2 screenPointOf(const Node& node, Vec3 localPoint) {
    const Vec3 worldPoint = node.toWorld(localPoint);
    const Ref<Camera> camera = Camera::forLayer(node.layer());
    // With no camera for the layer, the world point is taken as a point of the canvas.
    return camera ? Vec2(camera->worldToScreen(worldPoint)) : screen().toScreen(worldPoint);
}

}  // namespace zelk::engine
