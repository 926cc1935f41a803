#pragma once

#include "engine/core/node.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/game_layer.h"

namespace zelk::engine {
class Camera;
}

namespace zelk::ConstFunctions {

inline void ChangeLayerRecursively(Node& trans, GAME_LAYER layer) {
    trans.setLayer(toInt(layer));
}

// The local position that puts `trans`, a node of the interface, over the target as it appears on screen. With bZ its
// z is 0, else it keeps the one it has.
Vec3 OverlayPosition(const Node& trans, const Node& target, bool bZ = true);
Vec3 OverlayPosition(const Node& trans, Vec3 worldPos, const engine::Camera& worldCam, bool bZ = true);

// The position moved towards the centre line by fAdd times 120 units.
Vec3 GetMovePos(float fAdd, Vec3 position);

}  // namespace zelk::ConstFunctions
