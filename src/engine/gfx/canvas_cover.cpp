/*
 * Runs through the nodes from last to first and has each candidate drawable draw into a probe that
 * paints nothing and only tests plain quads against the canvas. The probe is set up afresh for
 * each drawable, with the node's alpha and matrix and the whole canvas as clip, and the drawable's
 * own calls may then change clip and matrix. The first node found to cover ends the search.
 */
#include "engine/gfx/canvas_cover.h"

#include "engine/core/guard.h"
#include "engine/gfx/draw_list.h"

namespace zelk::engine {
namespace {

// Asks a drawable what it would draw, and tells whether one quad of it covers the canvas with opaque pixels.
class CoverProbe final : public DrawList {
public:
    CoverProbe(Screen screen, const TextureCache& textures) : screen_(screen), textures_(textures) {}

    bool covers(const PlacedNode& placed, const Drawable& drawable) {
        const Rect canvas = Rect::centred(screen_.canvas());
        // A clip is harmless only if it leaves the whole canvas in view.
        if (placed.alpha < 1 || (placed.clip && placed.clip->intersection(canvas) != canvas)) return false;
        alpha_ = placed.alpha;
        clip_ = canvas;
        toWorld_ = placed.node->worldMatrix();
        covered_ = false;
        guarded("drawing", [&] { drawable.draw(*this); });
        return covered_;
    }

    using DrawList::quad;
    void quad(const Texture& texture, const Rect& box, const Paint& paint, const Rect& uv) override {
        // The tint's alpha counts times the node's: 0.5 on an opaque node lets what lies beneath
        // show through.
        if (covered_ || !texture || paint.blend != Blend::Alpha || paint.faces != Faces::Both ||
            paint.cornerRadius > 0 || paint.color.a * alpha_ < 1) {
            return;
        }
        const Rect canvas = Rect::centred(screen_.canvas());
        const Rect drawn = box.transformed(toWorld_);
        // The clip is tested again here, as the drawable may have narrowed it since the probe
        // began.
        if (clip_ != canvas || !upright() || drawn.intersection(canvas) != canvas) return;
        const std::optional<Placement> placement = textures_.placed(texture);
        if (!placement || placement->opaque.empty()) return;
        // Opaque all over, so that whatever is sampled of it, filtered or clamped, is opaque.
        const Rect part{glm::min(uv.min, uv.max), glm::max(uv.min, uv.max)};
        // Flipped sides were put in order above, so a mirrored picture can cover too.
        const Rect whole = Rect::unit();
        if (part.empty() || placement->opaque.intersection(whole) != whole) return;
        // A picture in the atlas may be mixed with its neighbours' pixels near its edges, in its smaller mipmaps; one
        // of its own is clamped to its own.
        const Vec2 texels = glm::abs(part.size() * placement->pixels);
        // The axis that is stretched more decides: 1920 units from 960 texels at density 1 are 2
        // pixels per texel.
        const float pixelsPerTexel =
            std::max(drawn.size().x / std::max(texels.x, 1.0f), drawn.size().y / std::max(texels.y, 1.0f)) *
            screen_.density();
        // In canvas units: at density 2, an atlas picture shown at 3 pixels per texel must overlap
        // the canvas by (2 + 6) / 2 = 4.
        const float margin = placement->ownTexture ? 0 : (2 + 2 * std::max(pixelsPerTexel, 1.0f)) / screen_.density();
        const Rect needed = canvas.grown(Vec2(margin));
        covered_ = drawn.intersection(needed) == needed;
    }
    void triangles(const Texture&, std::span<const Vertex>, std::span<const uint16_t>, const Paint&) override {}
    void text(const TextLayout&, Vec2, const TextPaint&) override {}
    // A nine-slice with borders reports its middle here, so it never counts as covering; one
    // without borders arrives as a quad().
    void covers(const Texture&, const Rect&, const Paint&, const Rect&) override {}
    void clipTo(const Rect& box) override { clip_ = clip_.intersection(box.transformed(toWorld_)); }
    void setMatrix(const Mat4& toWorld) override { toWorld_ = toWorld; }
    Quat viewRotation() const override { return {1, 0, 0, 0}; }

private:
    // A turned or skewed quad may leave the canvas corners bare although the box around it
    // contains them.
    bool upright() const { return toWorld_[0][1] == 0 && toWorld_[1][0] == 0 && toWorld_[2][2] != 0; }

    Screen screen_;
    const TextureCache& textures_;
    float alpha_ = 1;
    Rect clip_;
    Mat4 toWorld_{1};
    bool covered_ = false;
};

}  // namespace

size_t firstShownOnCanvas(Screen screen, std::span<const PlacedNode> nodes, const TextureCache& textures,
                          Layers claimed) {
    CoverProbe probe(screen, textures);
    for (size_t at = nodes.size(); at-- > 0;) {
        const PlacedNode& placed = nodes[at];
        // Nodes on a claimed layer are drawn by a camera, not on the canvas, and so hide nothing
        // there.
        if (!placed.mayCover || claimed.has(placed.node->layer())) continue;
        for (const auto& component : placed.node->components()) {
            const Drawable* drawable = drawableOf(*component);
            if (drawable && drawable->live() && drawable->mayCoverCanvas() && probe.covers(placed, *drawable))
                return at;
        }
    }
    // Also the answer when the first node covers; either way drawing starts at the beginning.
    return 0;
}

}  // namespace zelk::engine
