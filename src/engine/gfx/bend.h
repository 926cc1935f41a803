#pragma once

#include "engine/core/component.h"
#include "engine/gfx/geometry.h"

namespace zelk::engine {

// Curls the Mesh of its node, which lies in the x-z plane, up towards +y: a card being squeezed. The mesh is cut along
// the curve as it is drawn, so it needs no segments, and a changed field shows in the next picture.
class Bend : public Component {
public:
    static constexpr bool kCloneable = true;

    // Degrees; negative curls downwards.
    float angle = 0;
    // Which side lifts, in degrees about y: -z at 0, +x at 90, +z at 180.
    float axisRotation = 90;
    // How far towards that side the bend line lies from the origin.
    float centre = 0;
    // The stretch that curves, measured from the bend line. Before it the mesh lies still, after it it is straight.
    float from = 0;
    float to = 0.1f;

    Vec3 applyTo(Vec3 point) const;
    Geometry applyTo(const Geometry& flat) const;

private:
    Vec3 direction() const;
    float length() const;
    // From the start of the curve.
    float distanceOf(Vec3 point) const;
    // In radians.
    float turnAt(float distance) const;
};

}  // namespace zelk::engine

namespace zelk {
using engine::Bend;
}
