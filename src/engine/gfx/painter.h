#pragma once

#include <array>
#include <limits>
#include <vector>

#include "engine/gfx/batcher.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/screen.h"
#include "engine/gfx/texture_cache.h"

namespace zelk::engine {

class Camera;

// How far the slices of a stretched panel are stretched along each side, the least and the most, against the panel's
// opaque part as a whole.
struct SliceStretch {
    Vec2 least{1};
    Vec2 most{1};
    // Of each side, left, right, bottom and top: how far the slice across it is stretched, the slice next inside it,
    // and how far inside it that one begins, in the panel's own units.
    struct Side {
        float edge;
        float inside;
        float room;
    };
    static constexpr Side kEven{1, 1, std::numeric_limits<float>::infinity()};
    std::array<Side, 4> sides{kEven, kEven, kEven, kEven};
};

// The DrawList of one pass, the canvas's or a camera's: projects what is drawn and hands it to the batcher.
class Painter final : public DrawList {
public:
    // No camera means the canvas.
    Painter(Screen screen, const Camera* camera, TextureCache& textures, Batcher& batcher);

    void paint(const PlacedNode& placed);

    using DrawList::quad;
    void quad(const Texture& texture, const Rect& box, const Paint& paint, const Rect& uv) override;
    void triangles(const Texture& texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                   const Paint& paint) override;
    void text(const TextLayout& layout, Vec2 topLeft, const TextPaint& paint) override;
    void covers(const Texture& texture, const Rect& box, const Paint& paint, const Rect& uv) override;
    void coversSliced(const Texture& texture, const SliceLines& x, const SliceLines& y, const Paint& paint) override;
    void slices(const Texture& texture, const std::array<Vertex, 16>& grid, const Paint& paint) override;
    void clipTo(const Rect& box) override;
    void setMatrix(const Mat4& toWorld) override;
    Quat viewRotation() const override { return viewRotation_; }

private:
    enum class TextPass { Shadow, Outline, Fill };

    std::optional<uint64_t> paintingKey(const PlacedNode& placed, const Rect& clip) const;

    void roundedQuad(const Texture& texture, const Rect& box, const Paint& paint, const Rect& uv);
    // The part of the box that is clear of the texture's ink, if it is worth leaving out.
    std::optional<Rect> clearPart(const Placement& placement, const Rect& box, const Rect& uv) const;
    // Whether the middle slice of a nine-slice's grid samples only clear texels.
    bool clearMiddle(const Placement& placement, const std::array<Vertex, 16>& grid) const;
    // `stretch`: how many times more or fewer pixels a texel takes somewhere in the box than on average across it.
    // Those that are not empty come first; the rest are none.
    using OpaqueParts = std::array<const Rect*, 3>;
    static OpaqueParts opaqueParts(const Placement& placement);
    void covers(const Placement& placement, const Rect& box, const Paint& paint, const Rect& uv);
    void covers(const Placement& placement, const Rect& opaque, const Rect& box, const Paint& paint, const Rect& uv,
                SliceStretch stretch = {});
    void coversSliced(const Placement& placement, const Rect& opaque, const SliceLines& x, const SliceLines& y,
                      const Paint& paint);
    void textPass(const TextLayout& layout, Vec2 topLeft, const TextPaint& paint, TextPass pass);
    float glyphDensity(float fontSize, Vec2 at) const;
    bool onPixelGrid() const;

    // Where a quad of a picture of its own can change pixels: round its ink.
    std::optional<PixelBox> inkedPart(const Placement& placement, const Rect& box, const Rect& uv) const;
    void emit(const Placement& placement, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
              const Paint& paint, std::optional<PixelBox> reach = std::nullopt, size_t apartEvery = 0);
    std::span<const uint16_t> facing(std::span<const uint16_t> indices, Faces faces);
    bool magnified(const Placement& placement, std::span<const uint16_t> indices) const;
    bool hidden(const Rect& box) const;
    float pixelsPerUnit(Vec2 at) const;

    Screen screen_;
    bool underCamera_;
    Mat4 viewProjection_;
    Quat viewRotation_{1, 0, 0, 0};
    TextureCache& textures_;
    Batcher& batcher_;
    float depthBias_ = 0;

    // Of the drawable at hand. The clip is in canvas units.
    Mat4 toWorld_{1};
    Mat4 toClipSpace_{1};
    Rect clip_;
    float alpha_ = 1;
    bool grey_ = false;

    std::vector<GpuVertex> projected_;
    std::vector<uint16_t> kept_;
};

}  // namespace zelk::engine
