#pragma once

#include <memory>

#include "engine/gfx/drawable.h"
#include "engine/gfx/geometry.h"

namespace zelk::engine {

// Textured triangles with a picture for each side. A side with no texture is not drawn.
class Mesh : public Drawable {
public:
    Mesh() = default;
    explicit Mesh(Geometry geometry) { setGeometry(std::move(geometry)); }
    explicit Mesh(std::shared_ptr<const Geometry> geometry)
        : geometry_(std::move(geometry)), geometryRevision_(nextGeometryRevision()) {}

    Texture front;
    // Reads the right way round when the mesh is turned over sideways.
    Texture back;
    Blend blend = Blend::Alpha;
    // Off for what lies flat on other things or is see-through: felt, markings, shadows, glows.
    bool solid = true;

    void setGeometry(Geometry geometry) {
        geometry_ = std::make_shared<const Geometry>(std::move(geometry));
        geometryRevision_ = nextGeometryRevision();
    }
    void setFrame(std::string_view sprite) override { front = Texture::sprite(sprite); }
    const Geometry* geometry() const { return geometry_.get(); }
    void draw(DrawList& list) const override;
    // Its fields are set directly, unmarked, so a frame sums them up anew.
    std::optional<uint64_t> appearance() const override;

private:
    void drawSides(DrawList& list, const Geometry& geometry) const;
    static uint64_t nextGeometryRevision();

    // Shared by clones, and by the meshes of a layout's shape.
    std::shared_ptr<const Geometry> geometry_;
    // Tells one geometry from another, as an address that a new one may take after the last is let go of would not.
    uint64_t geometryRevision_ = 0;
};

}  // namespace zelk::engine

namespace zelk {
using engine::Mesh;
}
