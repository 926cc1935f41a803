#include <algorithm>
#include <cmath>

#include "engine/gfx/painter.h"

namespace zelk::engine {
namespace {

// Larger glyphs are stretched from this size.
constexpr float kMaxGlyphPixels = 400;
// A label that swells by less than this keeps its glyphs.
constexpr float kScaleTolerance = 1.15f;
// Small glyphs come in several positions within a pixel, or their spacing would look uneven.
constexpr float kSubpixelBelow = 26;
constexpr float kSubpixelSteps = 3;
// The height of the letters above the baseline, in font sizes, over which a gradient runs.
constexpr float kLetterHeight = 0.78f;

Color colorOfByte(const TextPaint& paint, size_t byte) {
    for (const ColorRun& run : paint.runs) {
        if (byte >= run.begin && byte < run.end) return run.color.withAlpha(run.color.a * paint.color.a);
    }
    return paint.color;
}

// Moves a screen point onto a pixel's corner, and returns how far right of that the glyph should be drawn.
float snapToPixel(Vec2& point, float glyphPixels) {
    const float steps = glyphPixels < kSubpixelBelow ? kSubpixelSteps : 1;
    const float step = std::round(point.x * steps);
    point = {std::floor(step / steps), std::round(point.y)};
    return (step - point.x * steps) / steps;
}

}  // namespace

void Painter::text(const TextLayout& layout, Vec2 topLeft, const TextPaint& paint) {
    const Rect box{topLeft - Vec2(0, layout.size().y), topLeft + Vec2(layout.size().x, 0)};
    if (layout.fontSize() <= 0 || paint.color.a <= 0 || hidden(box.grown(Vec2(layout.fontSize())))) return;
    if (paint.shadowColor.a > 0) textPass(layout, topLeft + paint.shadowOffset, paint, TextPass::Shadow);
    if (paint.outlineWidth > 0) textPass(layout, topLeft, paint, TextPass::Outline);
    textPass(layout, topLeft, paint, TextPass::Fill);
}

// Pixels to a unit at which to rasterise. It moves in steps, so that a tween of the scale reuses its glyphs.
float Painter::glyphDensity(float fontSize, Vec2 at) const {
    const float scale = pixelsPerUnit(at) / screen_.density();
    const bool natural = !underCamera_ && scale <= kScaleTolerance;
    const float density = screen_.density() * (natural ? 1 : std::exp2(std::ceil(std::log2(scale))));
    return std::fmin(std::fmax(density, 1 / fontSize), kMaxGlyphPixels / fontSize);
}

bool Painter::onPixelGrid() const {
    constexpr float kTolerance = 1e-4f;
    const Vec4 axes(toWorld_[0].x, toWorld_[0].y, toWorld_[1].x, toWorld_[1].y);
    return !underCamera_ && glm::length(axes - Vec4(1, 0, 0, 1)) < kTolerance;
}

void Painter::textPass(const TextLayout& layout, Vec2 topLeft, const TextPaint& paint, TextPass pass) {
    const float density = glyphDensity(layout.fontSize(), topLeft);
    const bool snapped = onPixelGrid() && density == screen_.density();
    // The whole text moves by whole pixels, so that scrolling it needs no new glyphs.
    const Vec2 anchor = screen_.toScreen(Vec2(toWorld_[3]) + topLeft);
    const Color flat = pass == TextPass::Shadow ? paint.shadowColor : paint.outlineColor;

    for (const TextLayout::Glyph& each : layout.glyphs()) {
        Vec2 origin = topLeft + each.origin;
        if (hidden(Rect::centred(Vec2(4 * layout.fontSize()), origin))) continue;

        const float spread = pass == TextPass::Fill ? 0 : paint.outlineWidth * density;
        fonts::GlyphRequest request{each.face, each.index, layout.fontSize() * density, spread};
        if (snapped) {
            Vec2 point = each.origin * density;
            request.shift = snapToPixel(point, request.size);
            origin = topLeft + (glm::round(anchor) - anchor + point) / density;
        }
        const TextureCache::Glyph glyph = textures_.place(request);
        if (glyph.box.empty()) continue;

        const Color own = colorOfByte(paint, each.byte);
        const bool shaded = pass == TextPass::Fill && !fonts::isColoured(each.face);
        const auto corner = [&](Vec2 fraction) {
            const Vec2 offset = glyph.box.at(fraction) / density;
            const float height = std::clamp(offset.y / (layout.fontSize() * kLetterHeight), 0.0f, 1.0f);
            const Color color =
                shaded ? own * mix(paint.gradientBottom, paint.gradientTop, height) : Color::white().withAlpha(own.a);
            return Vertex{{origin + offset, 0}, fraction, color};
        };
        const std::array corners{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
        emit(glyph.placement, corners, kQuadIndices,
             pass == TextPass::Fill ? Paint() : Paint{.color = flat, .silhouette = true});
    }
}

}  // namespace zelk::engine
