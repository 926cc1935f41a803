#pragma once

#include <array>
#include <span>

#include "engine/core/color.h"
#include "engine/gfx/rect.h"
#include "engine/gfx/text_layout.h"
#include "engine/gfx/texture.h"

namespace zelk::engine {

enum class Blend { Alpha, Additive };

// Which faces of a triangle show. The front is the side from which its corners run anticlockwise.
enum class Faces { Both, Front, Back };

// In the node's own space. uv runs from the texture's bottom left corner (0, 0) to its top right (1, 1).
struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color;
};

// The two triangles of four corners that run anticlockwise.
inline constexpr std::array<uint16_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

struct Paint {
    Color color;
    Blend blend = Blend::Alpha;
    bool grey = false;
    // Draws the texture's shape in flat colour: for outlines and flashes.
    bool silhouette = false;
    // For quad() only: rounds its corners by that many units. Half the side, or more, makes a disc.
    float cornerRadius = 0;
    Faces faces = Faces::Both;
    // Under a camera: hides what is drawn later and lies behind it.
    bool solid = false;
};

// What a Drawable draws into. The node's matrix, inherited alpha, clip and grey-out are already in force.
// Nothing but a large texture, or a large piece of plain white, splits a batch.
class DrawList {
public:
    // `uv` is the part of the texture that shows; swap its sides to flip.
    virtual void quad(const Texture& texture, const Rect& box, const Paint& paint = {},
                      const Rect& uv = Rect::unit()) = 0;
    // Three indices to a triangle.
    virtual void triangles(const Texture& texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                           const Paint& paint = {}) = 0;
    virtual void text(const TextLayout& layout, Vec2 topLeft, const TextPaint& paint = {}) = 0;

    // Tells that the part `uv` of the texture, drawn in that box, hides what lies beneath wherever it is opaque: as a
    // quad() does of itself.
    virtual void covers(const Texture& texture, const Rect& box, const Paint& paint, const Rect& uv) = 0;
    // Where the four lines of a nine-slice cross one axis, in the box and in the texture.
    struct SliceLines {
        std::array<float, 4> position;
        std::array<float, 4> uv;
    };
    // As covers(), for a texture stretched between its borders: of a panel with round corners, all but its rim, where
    // the middle slice alone would leave its borders' width uncovered. By default the middle slice.
    virtual void coversSliced(const Texture& texture, const SliceLines& x, const SliceLines& y, const Paint& paint);
    // The nine slices of a grid of four by four corners, rows from the bottom, as sliced() stretches them.
    virtual void slices(const Texture& texture, const std::array<Vertex, 16>& grid, const Paint& paint);
    // Narrows the clip to that box for the rest of this draw().
    virtual void clipTo(const Rect& box) = 0;
    // For the rest of this draw(), positions are in this space in place of the node's.
    virtual void setMatrix(const Mat4& toWorld) = 0;
    // The rotation of whoever is looking, for what must face them.
    virtual Quat viewRotation() const = 0;

    // Bottom left, bottom right, top right, top left.
    void quad(const Texture& texture, const std::array<Vertex, 4>& corners, const Paint& paint = {});
    // Stretches between the texture's borders, which shrink when the box is too small for them.
    void sliced(const Texture& texture, const Rect& box, const Paint& paint = {});
    void fill(const Rect& box, const Paint& paint) { quad(Texture::white(), box, paint); }

protected:
    ~DrawList() = default;
};

}  // namespace zelk::engine
