#include "engine/gfx/painter.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/gfx/camera.h"

namespace zelk::engine {
namespace {

constexpr float kInvisible = 0.5f / 255;
constexpr float kSolidCutoff = 0.35f;
// Each solid, and what follows it, comes this much nearer in clip space: of two cards in one plane the later one wins.
constexpr float kDepthBiasStep = 5e-7f;
constexpr int kCornerSteps = 12;
// Of a turned picture, what hides what lies beneath is told in so many upright bands.
constexpr int kCoverBands = 4;
// How many screen pixels round a minified picture's ink its mipmaps may carry some of it, for a texel of the picture a
// pixel: the mipmap that the program leans to takes in up to about three texels of the picture, halving drops the odd
// last row, and filtering reaches as far again.
constexpr float kMipmapReach = 8;
// Of a quad, and of the screen: a smaller hole is not worth eight quads. Those of a hole's quads are a little
// different from the whole quad's, which may round a pixel of sharp art one step apart.
constexpr float kLeastHole = 0.1f;
constexpr float kLeastHoleOnScreen = 0.1f;

// The eight quads of a grid of four by four corners round its middle.
constexpr auto kRingIndices = [] {
    std::array<uint16_t, 8 * 6> indices{};
    size_t at = 0;
    for (const int corner : {0, 1, 2, 4, 6, 8, 9, 10}) {
        for (const int step : {0, 1, 5, 0, 5, 4}) indices[at++] = corner + step;
    }
    return indices;
}();

uint8_t toByte(float value) {
    return value > 0 ? static_cast<uint8_t>(std::min(value, 1.0f) * 255 + 0.5f) : 0;
}

std::array<uint8_t, 4> premultiply(Color color, Blend blend) {
    const float alpha = std::min(color.a, 1.0f);
    return {toByte(color.r * alpha), toByte(color.g * alpha), toByte(color.b * alpha),
            toByte(blend == Blend::Additive ? 0 : alpha)};
}

Mat4 canvasProjection(Screen screen) {
    return glm::scale(Mat4(1), Vec3(2.0f / screen.canvas(), 0));
}

std::array<int16_t, 4> toPixelBox(const Rect& box, Screen screen) {
    const glm::ivec2 low = glm::clamp(glm::round(screen.toScreen(box.min)), Vec2(0), screen.pixels());
    const glm::ivec2 high = glm::clamp(glm::round(screen.toScreen(box.max)), Vec2(0), screen.pixels());
    return {int16_t(low.x), int16_t(low.y), int16_t(high.x), int16_t(high.y)};
}

}  // namespace

Painter::Painter(Screen screen, const Camera* camera, TextureCache& textures, Batcher& batcher)
    : screen_(screen),
      underCamera_(camera != nullptr),
      viewProjection_(camera ? camera->viewProjection() : canvasProjection(screen)),
      textures_(textures),
      batcher_(batcher) {
    if (camera) viewRotation_ = camera->node().worldRotation();
}

void Painter::paint(const PlacedNode& placed) {
    const Rect canvas = Rect::centred(screen_.canvas());
    const Rect clip = placed.clip && !underCamera_ ? placed.clip->intersection(canvas) : canvas;
    if (placed.alpha < kInvisible || clip.empty()) return;
    alpha_ = placed.alpha;
    grey_ = placed.grey;
    // What the node painted in the last frame is added again where it would paint the same, with the same pictures
    // where they were: most of the lobby's nodes stay as they are while its effects step.
    const std::optional<uint64_t> key = underCamera_ ? std::nullopt : paintingKey(placed, clip);
    Batcher::Kept* const kept = key ? batcher_.keptOf(placed.node) : nullptr;
    if (kept && kept->whole && kept->key == *key && textures_.useAgain(kept->uses)) return batcher_.addKept(*kept);
    if (kept) {
        kept->clear();
        kept->key = *key;
        batcher_.keep(kept);
        textures_.noteUses(&kept->uses);
    }
    bool whole = true;
    for (const auto& component : placed.node->components()) {
        const Drawable* drawable = drawableOf(*component);
        if (!drawable || !drawable->live()) continue;
        clip_ = clip;
        setMatrix(placed.node->worldMatrix());
        bool drawn = false;
        guarded("drawing", [&] {
            drawable->draw(*this);
            drawn = true;
        });
        whole = whole && drawn;
    }
    if (kept) {
        batcher_.keep(nullptr);
        textures_.noteUses(nullptr);
        kept->whole = whole;
    }
}

// All that the node's painting reads on the canvas: what its drawables draw, as the walk found them to sum it up, and
// its place, opacity, clip and grey. None where the walk did not sum it up.
std::optional<uint64_t> Painter::paintingKey(const PlacedNode& placed, const Rect& clip) const {
    if (!placed.drawn) return std::nullopt;
    Appearance key;
    key.add(*placed.drawn).add(screen_).add(placed.node->worldMatrix()).add(clip).add(placed.alpha).add(placed.grey);
    return key.value();
}

void Painter::clipTo(const Rect& box) {
    if (!underCamera_) clip_ = clip_.intersection(box.transformed(toWorld_));
}

void Painter::setMatrix(const Mat4& toWorld) {
    toWorld_ = toWorld;
    toClipSpace_ = viewProjection_ * toWorld;
}

bool Painter::hidden(const Rect& box) const {
    const Rect upright{glm::min(box.min, box.max), glm::max(box.min, box.max)};
    return !underCamera_ && upright.transformed(toWorld_).intersection(clip_).empty();
}

float Painter::pixelsPerUnit(Vec2 at) const {
    const float distance = std::max((toClipSpace_ * Vec4(at, 0, 1)).w, kInvisible);
    const Vec2 half = screen_.pixels() / 2.0f;
    return std::max(glm::length(Vec2(toClipSpace_[0]) * half), glm::length(Vec2(toClipSpace_[1]) * half)) / distance;
}

void Painter::quad(const Texture& texture, const Rect& box, const Paint& paint, const Rect& uv) {
    if (!texture || hidden(box)) return;
    if (paint.cornerRadius > 0) return roundedQuad(texture, box, paint, uv);
    if (paint.color.a * alpha_ < kInvisible) return;
    // Looked up once, for a quad is the most common thing drawn.
    const std::optional<Placement> placement = textures_.place(texture);
    if (!placement) return;
    const auto corner = [&](Vec2 fraction) { return Vertex{{box.at(fraction), 0}, uv.at(fraction)}; };
    if (const std::optional<Rect> hole = clearPart(*placement, box, uv)) {
        // Round the hole, as eight quads of a grid, told apart: a box drawn again in the hole draws none of them.
        const std::array<float, 4> xs{0, hole->min.x, hole->max.x, 1};
        const std::array<float, 4> ys{0, hole->min.y, hole->max.y, 1};
        std::array<Vertex, 16> grid;
        for (size_t at = 0; at < grid.size(); ++at) grid[at] = corner({xs[at % 4], ys[at / 4]});
        emit(*placement, grid, kRingIndices, paint, inkedPart(*placement, box, uv), kQuadIndices.size());
    } else {
        const std::array corners{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
        emit(*placement, corners, kQuadIndices, paint, inkedPart(*placement, box, uv));
    }
    covers(*placement, box, paint, uv);
}

// A nine-slice whose middle slice is clear, such as a glow's frame, is drawn as its eight other slices, told apart: the
// triangles are those of all nine, less the two that would blend nothing, so the pixels are the same, and what lies
// within, or changes there, is not drawn again as the frame pulses or goes.
void Painter::slices(const Texture& texture, const std::array<Vertex, 16>& grid, const Paint& paint) {
    if (paint.color.a * alpha_ < kInvisible) return;
    const std::optional<Placement> placement = textures_.place(texture);
    if (!placement) return;
    if (!clearMiddle(*placement, grid)) return DrawList::slices(texture, grid, paint);
    emit(*placement, grid, kRingIndices, paint, std::nullopt, kQuadIndices.size());
}

// Magnified in both ways, a pixel of the middle slice is filtered from the texels next to it in the picture's largest
// mipmap: where the picture is clear by two texels round the slice, it samples nothing but clear texels.
bool Painter::clearMiddle(const Placement& placement, const std::array<Vertex, 16>& grid) const {
    const bool upright = toWorld_[0][1] == 0 && toWorld_[1][0] == 0;
    if (underCamera_ || !upright || placement.clear.empty() || placement.pixels.x <= 0 || placement.pixels.y <= 0)
        return false;
    const Vertex& low = grid[5];
    const Vertex& high = grid[10];
    const Vec2 texels = glm::abs(high.uv - low.uv) * placement.pixels;
    const Vec3 across = high.position - low.position;
    const Vec2 onScreen = Vec2(glm::length(Vec2(toWorld_ * Vec4(across.x, 0, 0, 0))),
                               glm::length(Vec2(toWorld_ * Vec4(0, across.y, 0, 0)))) *
                          screen_.density();
    if (!(texels.x > 0 && texels.y > 0) || onScreen.x < texels.x || onScreen.y < texels.y) return false;
    const Vec2 margin = Vec2(2) / placement.pixels;
    const Rect middle = Rect{glm::min(low.uv, high.uv), glm::max(low.uv, high.uv)}.grown(margin);
    const Rect clear{glm::min(placement.clear.min, placement.clear.max),
                     glm::max(placement.clear.min, placement.clear.max)};
    return middle.intersection(clear) == middle;
}

// A large picture that is clear in its middle, such as a vignette, is drawn only round it: filling pixels with
// nothing costs the CPU as much as filling them with ink. The hole keeps clear of the reach of filtering and mipmaps,
// so that the pixels are those of the whole quad; a turned quad stays whole, as the edges of its parts would round
// otherwise.
std::optional<Rect> Painter::clearPart(const Placement& placement, const Rect& box, const Rect& uv) const {
    const bool upright = toWorld_[0][1] == 0 && toWorld_[1][0] == 0;
    if (underCamera_ || !upright || placement.clear.empty() || uv.size().x == 0 || uv.size().y == 0)
        return std::nullopt;
    const Vec2 from = (placement.clear.min - uv.min) / uv.size();
    const Vec2 to = (placement.clear.max - uv.min) / uv.size();
    const Vec2 pixels(glm::length(Vec2(toWorld_ * Vec4(box.size().x, 0, 0, 0))),
                      glm::length(Vec2(toWorld_ * Vec4(0, box.size().y, 0, 0))));
    const Vec2 onScreen = pixels * screen_.density();
    const Vec2 pixelsPerTexel = onScreen / glm::abs(uv.size() * placement.pixels);
    const float margin = 2 + 2 * std::max({pixelsPerTexel.x, pixelsPerTexel.y, 1.0f});
    const Rect hole =
        Rect{glm::clamp(glm::min(from, to), Vec2(0), Vec2(1)), glm::clamp(glm::max(from, to), Vec2(0), Vec2(1))}.grown(
            -Vec2(margin) / onScreen);
    const float onScreenShare =
        hole.size().x * hole.size().y * onScreen.x * onScreen.y / (screen_.pixels().x * screen_.pixels().y);
    if (hole.empty() || hole.size().x * hole.size().y < kLeastHole || onScreenShare < kLeastHoleOnScreen)
        return std::nullopt;
    return hole;
}

// Where a picture is clear, as round a glow, its texels are nothing, and blending nothing leaves a pixel as it is: only
// round its ink, by more than its filtering and mipmaps reach, can it change what the window shows, whether it
// changes, comes or goes. An atlas's cell holds its picture's mipmaps alone, so its pictures' ink reaches as far.
std::optional<PixelBox> Painter::inkedPart(const Placement& placement, const Rect& box, const Rect& uv) const {
    if (underCamera_ || placement.inked == Rect::unit() || uv.size().x == 0 || uv.size().y == 0) return std::nullopt;
    // The inked part, in fractions of the box; uv may run backwards, to flip.
    const Vec2 from = (placement.inked.min - uv.min) / uv.size();
    const Vec2 to = (placement.inked.max - uv.min) / uv.size();
    const Rect part{glm::clamp(glm::min(from, to), Vec2(0), Vec2(1)), glm::clamp(glm::max(from, to), Vec2(0), Vec2(1))};
    // Magnified, a texel reaches one texel round it; minified, a mipmap's texel takes in a few of the picture's, and
    // its filtering reaches as far again.
    const Vec2 onScreen = Vec2(glm::length(Vec2(toWorld_ * Vec4(box.size().x, 0, 0, 0))),
                               glm::length(Vec2(toWorld_ * Vec4(0, box.size().y, 0, 0)))) *
                          screen_.density();
    const Vec2 pixelsPerTexel = onScreen / glm::abs(uv.size() * placement.pixels);
    const float fewest = std::min(pixelsPerTexel.x, pixelsPerTexel.y);
    const float most = std::max(pixelsPerTexel.x, pixelsPerTexel.y);
    if (!(fewest > 0)) return std::nullopt;
    const float margin = 2 + most * (fewest >= 1 ? 1 : kMipmapReach / fewest);
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    const Vec2 half = screen_.pixels() / 2.0f;
    for (const Vec2 corner : {part.min, part.max, Vec2(part.min.x, part.max.y), Vec2(part.max.x, part.min.y)}) {
        const Vec4 at = toClipSpace_ * Vec4(box.at(corner), 0, 1);
        if (!(at.w > 0)) return std::nullopt;
        const Vec2 pixel = (Vec2(at) / at.w + 1.0f) * half;
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    if (!std::isfinite(low.x) || !std::isfinite(low.y) || !std::isfinite(high.x) || !std::isfinite(high.y))
        return std::nullopt;
    low = glm::floor(low - margin);
    high = glm::ceil(high + margin);
    const Vec2 screen = screen_.pixels();
    const auto inScreen = [&](float value, float most) { return int(std::clamp(value, -1.0f, most + 1)); };
    return PixelBox{inScreen(low.x, screen.x), inScreen(low.y, screen.y), inScreen(high.x, screen.x),
                    inScreen(high.y, screen.y)};
}

// The pixels well inside the opaque part of the picture, by more than its filtering and mipmaps reach, show it and
// nothing else: what changes beneath them need not be drawn again. Of a turned picture, that is an upright box inside.
void Painter::covers(const Texture& texture, const Rect& box, const Paint& paint, const Rect& uv) {
    if (const std::optional<Placement> placement = textures_.place(texture)) covers(*placement, box, paint, uv);
}

// The largest opaque part, and beside it those over the widest and the tallest, which reach past it between round
// corners, such as the rims of a window along its sides: a box of what changed beneath is cut round each.
Painter::OpaqueParts Painter::opaqueParts(const Placement& placement) {
    OpaqueParts parts{};
    size_t count = 0;
    for (const Rect* part : {&placement.opaque, &placement.opaqueWidest, &placement.opaqueTallest})
        if (!part->empty()) parts[count++] = part;
    return parts;
}

void Painter::covers(const Placement& placement, const Rect& box, const Paint& paint, const Rect& uv) {
    for (const Rect* opaque : opaqueParts(placement))
        if (opaque) covers(placement, *opaque, box, paint, uv);
}

// The opaque part of a nine-slice's texture lies across its slices, each stretched its own way: its box is found slice
// by slice, and its margin across each side from the slices whose texels are the largest and the smallest.
void Painter::coversSliced(const Texture& texture, const SliceLines& x, const SliceLines& y, const Paint& paint) {
    const std::optional<Placement> placement = textures_.place(texture);
    if (!placement || placement->opaque.empty()) return;
    for (const Rect* opaque : opaqueParts(*placement))
        if (opaque) coversSliced(*placement, *opaque, x, y, paint);
}

void Painter::coversSliced(const Placement& placement, const Rect& opaque, const SliceLines& x, const SliceLines& y,
                           const Paint& paint) {
    const auto place = [](const SliceLines& lines, float uv) {
        for (size_t slice = 0; slice < 3; ++slice) {
            const float low = lines.uv[slice];
            const float high = lines.uv[slice + 1];
            if (high <= low || (uv > high && slice < 2)) continue;
            const float along = std::clamp((uv - low) / (high - low), 0.0f, 1.0f);
            return lines.position[slice] + along * (lines.position[slice + 1] - lines.position[slice]);
        }
        return lines.position[3];
    };
    // The most and the least that a slice across the opaque part is stretched, against the part as a whole.
    const auto stretchAlong = [](const SliceLines& lines, float from, float to, float placedFrom, float placedTo) {
        const float average = (placedTo - placedFrom) / (to - from);
        Vec2 leastAndMost{std::numeric_limits<float>::max(), 0};
        for (size_t slice = 0; slice < 3; ++slice) {
            const float low = lines.uv[slice];
            const float high = lines.uv[slice + 1];
            if (high <= low || high <= from || low >= to) continue;
            const float stretch = (lines.position[slice + 1] - lines.position[slice]) / (high - low);
            leastAndMost = {std::min(leastAndMost.x, stretch), std::max(leastAndMost.y, stretch)};
        }
        return average > 0 && leastAndMost.y > 0 ? leastAndMost / average : Vec2(1);
    };
    const Rect box{{place(x, opaque.min.x), place(y, opaque.min.y)}, {place(x, opaque.max.x), place(y, opaque.max.y)}};
    if (box.empty()) return;
    const Vec2 alongX = stretchAlong(x, opaque.min.x, opaque.max.x, box.min.x, box.max.x);
    const Vec2 alongY = stretchAlong(y, opaque.min.y, opaque.max.y, box.min.y, box.max.y);
    // The slice that the pixels just inside a side draw, and the next one inside it, if the part reaches it.
    const auto sideOf = [](const SliceLines& lines, float uv, bool low, float placed, float average, float most) {
        const auto stretchOf = [&](size_t slice) {
            return (lines.position[slice + 1] - lines.position[slice]) / (lines.uv[slice + 1] - lines.uv[slice]) /
                   average;
        };
        const auto shown = [&](size_t slice) { return lines.uv[slice + 1] > lines.uv[slice]; };
        std::optional<size_t> at;
        for (size_t slice = 0; slice < 3 && !at; ++slice) {
            if (shown(slice) && (low ? uv < lines.uv[slice + 1] : uv <= lines.uv[slice + 1])) at = slice;
        }
        if (!at || average <= 0) return SliceStretch::Side{most, most, 0};
        SliceStretch::Side side{stretchOf(*at), stretchOf(*at), std::numeric_limits<float>::infinity()};
        for (size_t next = *at; low ? next < 2 : next > 0;) {
            next = low ? next + 1 : next - 1;
            if (!shown(next)) continue;
            side.inside = stretchOf(next);
            side.room = low ? lines.position[*at + 1] - placed : placed - lines.position[*at];
            break;
        }
        return side;
    };
    const auto averageOf = [](float from, float to, float placedFrom, float placedTo) {
        return (placedTo - placedFrom) / (to - from);
    };
    const float averageX = averageOf(opaque.min.x, opaque.max.x, box.min.x, box.max.x);
    const float averageY = averageOf(opaque.min.y, opaque.max.y, box.min.y, box.max.y);
    SliceStretch stretch{{alongX.x, alongY.x}, {alongX.y, alongY.y}};
    stretch.sides = {sideOf(x, opaque.min.x, true, box.min.x, averageX, std::max(1.0f, alongX.y)),
                     sideOf(x, opaque.max.x, false, box.max.x, averageX, std::max(1.0f, alongX.y)),
                     sideOf(y, opaque.min.y, true, box.min.y, averageY, std::max(1.0f, alongY.y)),
                     sideOf(y, opaque.max.y, false, box.max.y, averageY, std::max(1.0f, alongY.y))};
    covers(placement, opaque, box, paint, opaque, stretch);
}

void Painter::covers(const Placement& placement, const Rect& opaque, const Rect& box, const Paint& paint,
                     const Rect& uv, SliceStretch stretch) {
    if (underCamera_ || paint.blend != Blend::Alpha || paint.faces != Faces::Both || paint.color.a * alpha_ < 1) return;
    if (opaque.empty() || uv.size().x == 0 || uv.size().y == 0) return;
    // The opaque part, in fractions of the box; uv may run backwards, to flip.
    const Vec2 from = (opaque.min - uv.min) / uv.size();
    const Vec2 to = (opaque.max - uv.min) / uv.size();
    const Rect part{glm::clamp(glm::min(from, to), Vec2(0), Vec2(1)), glm::clamp(glm::max(from, to), Vec2(0), Vec2(1))};
    if (part.empty()) return;
    const Rect drawn{box.at(part.min), box.at(part.max)};

    // On the canvas: a centre and the halves of two sides, whose sizes stay whatever the turn.
    const Vec2 centre(toWorld_ * Vec4(drawn.centre(), 0, 1));
    Vec2 across(toWorld_ * Vec4(drawn.size().x / 2, 0, 0, 0));
    Vec2 up(toWorld_ * Vec4(0, drawn.size().y / 2, 0, 0));
    const float determinant = across.x * up.y - up.x * across.y;
    if (std::abs(determinant) < kInvisible) return;
    // A texel's colour reaches a pixel or more round it, and each mipmap doubles that.
    const Vec2 texels = glm::abs(uv.size() * part.size() * placement.pixels);
    const Vec2 pixelsPerTexel =
        Vec2(glm::length(across) / texels.x, glm::length(up) / texels.y) * 2.0f * screen_.density();
    const Vec2 most = pixelsPerTexel * glm::max(stretch.most, Vec2(1));
    const float widest =
        std::max(pixelsPerTexel.x, pixelsPerTexel.y) * std::max({1.0f, stretch.most.x, stretch.most.y});
    // Across each side, a texel reaches as far as the texels are wide that way, and as many times further as the
    // mipmap that the most shrunk texels of the part choose: a panel stretched along its length, such as the group of
    // more buttons, is filtered across its long sides no further than its short texels reach, where the reach of its
    // long ones took some 20 pixels off its rims. Never further in than the widest texels' reach all round.
    const float mipmap = std::max(1.0f, 1 / std::min(pixelsPerTexel.x * std::min(stretch.least.x, 1.0f),
                                                     pixelsPerTexel.y * std::min(stretch.least.y, 1.0f)));
    const float allRound = 2 + 2 * std::max(widest, 1.0f);
    const auto marginOf = [&](float texelPixels) {
        return std::min(allRound, 2 + 3 * std::max(texelPixels * mipmap, 1.0f)) / screen_.density();
    };
    // Each side moves in by the margin, which is further along a side that leans. A side of a panel takes the margin of
    // the slice that draws it, such as a window's border, shrunk, beside its middle, magnified: and that of the slice
    // next inside as well where it moves in that far.
    const float lean = glm::length(across) * glm::length(up) / std::abs(determinant);
    const Vec2 perUnit(glm::length(across) / (drawn.size().x / 2), glm::length(up) / (drawn.size().y / 2));
    // Where the part ends only a few texels into the border, all of the border's pixels inside it are within their own
    // reach of its edge, and the side moves in past the slice line; the pixels of the slice inside sample no further
    // than their own reach beyond their texels, and the part's texels in the border lie that much nearer to them. Past
    // the cover's corner of a window's face, a sliver one pixel wide beside an event's button beneath it was drawn
    // again in eight draws on every frame of the halo's pulse, for the middle's reach taken from the part's edge.
    const float rounding = 2 / screen_.density() * lean;
    const auto movedIn = [&](const SliceStretch::Side& side, float pixels, float cap, float unit) {
        const float edge = marginOf(std::min(pixels * side.edge, cap)) * lean;
        const float room = side.room * unit;
        if (edge < room) return edge;
        const float inside = marginOf(std::min(pixels * side.inside, cap)) * lean;
        const float roomInside = side.edge > 0 ? room * side.inside / side.edge : 0;
        return std::min(std::max(edge, inside), room + rounding + std::max(0.0f, inside - rounding - roomInside));
    };
    const float inLeft = movedIn(stretch.sides[0], pixelsPerTexel.x, most.x, perUnit.x);
    const float inRight = movedIn(stretch.sides[1], pixelsPerTexel.x, most.x, perUnit.x);
    const float inBottom = movedIn(stretch.sides[2], pixelsPerTexel.y, most.y, perUnit.y);
    const float inTop = movedIn(stretch.sides[3], pixelsPerTexel.y, most.y, perUnit.y);
    const Vec2 alongAcross = across / glm::length(across);
    const Vec2 alongUp = up / glm::length(up);
    const Vec2 middle = centre + alongAcross * (inLeft - inRight) / 2.0f + alongUp * (inBottom - inTop) / 2.0f;
    across = alongAcross * std::max(0.0f, glm::length(across) - (inLeft + inRight) / 2);
    up = alongUp * std::max(0.0f, glm::length(up) - (inBottom + inTop) / 2);
    const std::array<Vec2, 4> corners{middle - across - up, middle + across - up, middle + across + up,
                                      middle - across + up};

    // Upright, the box is the part; turned, bands across it, each as wide as the part is at both its edges.
    const bool upright = std::abs(across.y) < kInvisible && std::abs(up.x) < kInvisible;
    const float bottom = std::ranges::min(corners, {}, [](Vec2 corner) { return corner.y; }).y;
    const float top = std::ranges::max(corners, {}, [](Vec2 corner) { return corner.y; }).y;
    const int bands = upright ? 1 : kCoverBands;
    const auto widthAt = [&](float y) {
        Vec2 within{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
        for (size_t at = 0; at < corners.size(); ++at) {
            const Vec2 from = corners[at];
            const Vec2 to = corners[(at + 1) % corners.size()];
            if (upright || from.y == to.y || y < std::min(from.y, to.y) || y > std::max(from.y, to.y)) continue;
            const float x = from.x + (y - from.y) / (to.y - from.y) * (to.x - from.x);
            within = {std::min(within.x, x), std::max(within.y, x)};
        }
        if (upright) within = {middle.x - std::abs(across.x), middle.x + std::abs(across.x)};
        return within;
    };
    for (int band = 0; band < bands; ++band) {
        const float low = bottom + (top - bottom) * float(band) / float(bands);
        const float high = bottom + (top - bottom) * float(band + 1) / float(bands);
        const Vec2 lowWidth = widthAt(low);
        const Vec2 highWidth = widthAt(high);
        const Rect shown =
            Rect{{std::max(lowWidth.x, highWidth.x), low}, {std::min(lowWidth.y, highWidth.y), high}}.intersection(
                clip_);
        if (shown.empty()) continue;
        // Pixels are seen at their centres, so bands meet on a row's edge.
        const Vec2 from = screen_.toScreen(shown.min);
        const Vec2 to = screen_.toScreen(shown.max);
        batcher_.covers(
            {int(std::ceil(from.x)), int(std::round(from.y)), int(std::floor(to.x)), int(std::round(to.y))});
    }
}

// A fan with a rim one pixel wide that fades out, which smooths the edge.
void Painter::roundedQuad(const Texture& texture, const Rect& box, const Paint& paint, const Rect& uv) {
    if (box.empty()) return;
    const float radius = std::min(paint.cornerRadius, std::min(box.size().x, box.size().y) / 2);
    const float rim = std::min(1 / pixelsPerUnit(box.centre()), radius);
    const Rect centres = box.grown(Vec2(-radius));
    const auto vertexAt = [&](Vec2 point, Color color) {
        return Vertex{{point, 0}, uv.at((point - box.min) / box.size()), color};
    };

    std::vector<Vertex> vertices;
    constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {0, 1}, {0, 0}, {1, 0}}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kCornerSteps; ++step) {
            const float angle = (corner + static_cast<float>(step) / kCornerSteps) * std::numbers::pi_v<float> / 2;
            const Vec2 outward(std::cos(angle), std::sin(angle));
            vertices.push_back(vertexAt(centres.at(kCorners[corner]) + outward * (radius - rim), Color::white()));
            vertices.push_back(vertexAt(centres.at(kCorners[corner]) + outward * radius, Color::clear()));
        }
    }

    std::vector<uint16_t> indices;
    const int count = std::ssize(vertices);
    for (int inner = 0; inner < count; inner += 2) {
        const int next = (inner + 2) % count;
        for (const int index : {0, inner, next, inner, inner + 1, next + 1, inner, next + 1, next})
            indices.push_back(index);
    }
    triangles(texture, vertices, indices, paint);
}

void Painter::triangles(const Texture& texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                        const Paint& paint) {
    if (indices.empty() || paint.color.a * alpha_ < kInvisible) return;
    if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
        throw std::out_of_range("Indices must name whole triangles of the given vertices");
    }
    if (const std::optional<Placement> placement = textures_.place(texture)) emit(*placement, vertices, indices, paint);
}

void Painter::emit(const Placement& placement, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                   const Paint& paint, std::optional<PixelBox> reach, size_t apartEvery) {
    const Color tint = paint.color.withAlpha(paint.color.a * alpha_);
    const bool solid = underCamera_ && paint.solid && paint.blend == Blend::Alpha;
    const std::array effects{toByte(paint.grey || grey_), toByte(paint.silhouette), toByte(solid ? kSolidCutoff : 0),
                             uint8_t{0}};
    std::array clip = toPixelBox(clip_, screen_);
    // Outside its ink's reach a picture blends nothing but clear texels, which leave each pixel as it was: the program
    // discards those pixels before it samples the picture.
    if (reach) {
        clip = {std::max(clip[0], int16_t(reach->left)), std::max(clip[1], int16_t(reach->bottom)),
                std::min(clip[2], int16_t(reach->right)), std::min(clip[3], int16_t(reach->top))};
    }

    projected_.clear();
    for (const Vertex& vertex : vertices) {
        Vec4 position = toClipSpace_ * Vec4(vertex.position, 1);
        position.z -= depthBias_ * position.w;
        const Vec3 texel(placement.uv.at(vertex.uv), placement.page);
        projected_.push_back({position, texel, premultiply(vertex.color * tint, paint.blend), effects, clip});
    }
    if (solid) depthBias_ += kDepthBiasStep;

    const DepthUse depth = solid ? DepthUse::TestAndWrite : underCamera_ ? DepthUse::Test : DepthUse::None;
    const std::span<const uint16_t> kept = facing(indices, paint.faces);
    const bool mipmapped = !placement.layered;
    const bool large = mipmapped && !underCamera_ && magnified(placement, kept);
    const GLuint own =
        mipmapped && placement.ownTexture ? textures_.drawn(placement.ownTexture, !large) : placement.ownTexture;
    batcher_.add(projected_, kept, {own, placement.layered, large, placement.white}, depth, reach,
                 kept.size() == indices.size() ? apartEvery : 0);
}

// Whether every triangle draws the picture at or above its size, as far as the driver's choice of mipmap goes: the
// texels that a step of one pixel across or up the screen passes over, at most. Only flat triangles are told.
bool Painter::magnified(const Placement& placement, std::span<const uint16_t> indices) const {
    const Vec2 half = screen_.pixels() / 2.0f;
    const auto pixel = [&](uint16_t index) {
        const Vec4& at = projected_[index].position;
        return (Vec2(at) / at.w + 1.0f) * half;
    };
    // An atlas piece's texels run over its page.
    const Vec2 scale = placement.ownTexture ? placement.pixels : Vec2(float(textures_.atlasSide()));
    const auto texel = [&](uint16_t index) { return Vec2(projected_[index].texel) * scale; };
    for (size_t at = 0; at + 2 < indices.size(); at += 3) {
        const Vec2 origin = pixel(indices[at]);
        const glm::mat2 across(pixel(indices[at + 1]) - origin, pixel(indices[at + 2]) - origin);
        const float determinant = glm::determinant(across);
        // Such a triangle covers no pixel.
        if (std::abs(determinant) < 1e-3f) continue;
        const glm::mat2 texels(texel(indices[at + 1]) - texel(indices[at]),
                               texel(indices[at + 2]) - texel(indices[at]));
        // The texels per pixel along the screen's two axes.
        const glm::mat2 perPixel = texels * glm::inverse(across);
        const float most = std::max(glm::length(perPixel[0]), glm::length(perPixel[1]));
        if (!(most <= kMostTexelsMagnified)) return false;
    }
    return true;
}

// Culls here, because culling in GL is state that would split the batch.
std::span<const uint16_t> Painter::facing(std::span<const uint16_t> indices, Faces faces) {
    if (faces == Faces::Both) return indices;
    const auto corner = [this](uint16_t index) {
        const Vec4& position = projected_[index].position;
        return glm::dvec3(position.x, position.y, position.w);
    };
    kept_.clear();
    for (size_t at = 0; at < indices.size(); at += 3) {
        const double turn = glm::dot(corner(indices[at]), glm::cross(corner(indices[at + 1]), corner(indices[at + 2])));
        if ((turn > 0) == (faces == Faces::Front)) kept_.insert(kept_.end(), &indices[at], &indices[at] + 3);
    }
    return kept_;
}

}  // namespace zelk::engine
