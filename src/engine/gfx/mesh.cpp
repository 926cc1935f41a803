/*
 * Draws a mesh's triangles, bent first where its node has a live Bend with an angle, once for the
 * front picture and again for the back.
 */
#include "engine/gfx/mesh.h"

#include <atomic>
#include <typeinfo>

#include "engine/gfx/bend.h"

namespace zelk::engine {

void Mesh::draw(DrawList& list) const {
    if (!geometry_) return;
    const Ref<Bend> bend = node().get<Bend>();
    if (bend && bend->live() && bend->angle != 0) return drawSides(list, bend->applyTo(*geometry_));
    drawSides(list, *geometry_);
}

// Counts from 1, leaving 0 to a mesh made without geometry.
uint64_t Mesh::nextGeometryRevision() {
    static std::atomic<uint64_t> revisions{0};
    return ++revisions;
}

// Whatever draw reads must be summed here under the same conditions, or a kept painting would be
// shown after a change. A subclass may draw from more than this, so it gets no sum.
std::optional<uint64_t> Mesh::appearance() const {
    if (typeid(*this) != typeid(Mesh)) return std::nullopt;
    Appearance appearance;
    appearance.add(geometryRevision_).add(front).add(back).add(blend).add(solid).add(color());
    const Ref<Bend> bend = node().get<Bend>();
    if (bend && bend->live() && bend->angle != 0) {
        appearance.add(bend->angle).add(bend->axisRotation).add(bend->centre).add(bend->from).add(bend->to);
    }
    return appearance.value();
}

void Mesh::drawSides(DrawList& list, const Geometry& geometry) const {
    Paint paint{.color = color(), .blend = blend, .faces = Faces::Front, .solid = solid};
    list.triangles(front, geometry.vertices, geometry.indices, paint);
    if (!back) return;

    std::vector<Vertex> mirrored = geometry.vertices;
    // Seen from behind, left and right change places: a u of 0.25 becomes 0.75.
    for (Vertex& vertex : mirrored) vertex.uv.x = 1 - vertex.uv.x;
    paint.faces = Faces::Back;
    list.triangles(back, mirrored, geometry.indices, paint);
}

}  // namespace zelk::engine
