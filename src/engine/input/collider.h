#pragma once

#include <optional>

#include "engine/core/node.h"
#include "engine/gfx/camera.h"

namespace zelk::engine {

// The volume by which a touch picks a node that a camera draws. Disable it to let touches pass.
class BoxCollider : public Component {
public:
    static constexpr bool kCloneable = true;

    // In the node's space. A side may be 0.
    Vec3 centre{0};
    Vec3 size{1};

    // How far along the ray the box begins.
    std::optional<float> hit(const Ray& ray) const;
};

// The nearest live collider under a screen point, in the topmost camera that has one there.
Ref<BoxCollider> pickCollider(Vec2 screenPoint);

}  // namespace zelk::engine

namespace zelk {
using engine::BoxCollider;
}
