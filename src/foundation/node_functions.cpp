/*
 * Works out positions for interface nodes; both OverlayPosition overloads first turn their target
 * into a canvas point and then share one conversion.
 */
#include "foundation/node_functions.h"

#include "engine/gfx/camera.h"
#include "engine/gfx/screen.h"

namespace zelk::ConstFunctions {
namespace {

constexpr float kMoveUnit = 120;

Vec3 localPositionAt(const Node& node, Vec2 canvasPoint, bool flat) {
    // The result is in the parent's space, so the node must have a parent.
    const Vec3 local = node.parent()->toLocal(Vec3(canvasPoint, 0));
    return {local.x, local.y, flat ? 0 : node.position().z};
}

}  // namespace

Vec3 OverlayPosition(const Node& trans, const Node& target, bool bZ) {
    return localPositionAt(trans, screen().toCanvas(engine::screenPointOf(target)), bZ);
}

Vec3 OverlayPosition(const Node& trans, Vec3 worldPos, const engine::Camera& worldCam, bool bZ) {
    return localPositionAt(trans, worldCam.worldToCanvas(worldPos), bZ);
}

Vec3 GetMovePos(float fAdd, Vec3 position) {
    // With fAdd 1, x = 300 becomes 180 and x = -300 becomes -180; x = 0 has sign 0 and stays.
    position.x -= glm::sign(position.x) * fAdd * kMoveUnit;
    return position;
}

}  // namespace zelk::ConstFunctions
