#pragma once

#include <limits>

#include "engine/core/clock.h"
#include "engine/core/node.h"

namespace zelk::engine {

// Over a node that holds it, ambient effects step no more than `mostHertz` times a second, but for those whose node
// stands within the lit box: a shade that shows a scene at a fraction of its light, as the lobby's tour does, wants
// fewer steps of a pulse beneath it than one in full view. Rates that divide one another still step together. The
// nearest ceiling above a node holds, so one without a limit spares what lies beneath it, such as windows over the
// shade.
class AmbientCeiling final : public Component {
public:
    float mostHertz = std::numeric_limits<float>::infinity();
    // In world space, y up; empty where nothing is lit.
    Vec2 litMin{0};
    Vec2 litMax{0};

    bool lights(Vec3 point) const {
        const bool some = litMin.x < litMax.x && litMin.y < litMax.y;
        return some && point.x >= litMin.x && point.x <= litMax.x && point.y >= litMin.y && point.y <= litMax.y;
    }
};

// The steps a second of an ambient effect on that node that asks for so many.
inline float ambientRateOf(const Node& node, float hertz) {
    if (hertz <= 0 || !gameClock().pacesAmbience()) return hertz;
    const Ref<AmbientCeiling> ceiling = node.getInParents<AmbientCeiling>();
    if (!ceiling || hertz <= ceiling->mostHertz || ceiling->lights(node.worldPosition())) return hertz;
    return ceiling->mostHertz;
}

}  // namespace zelk::engine
